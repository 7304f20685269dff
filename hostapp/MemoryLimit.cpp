#include "hostapp/MemoryLimit.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace velmora::hostapp {

namespace {

constexpr double kGigabyte = 1e9;

// MemAvailable of /proc/meminfo, in bytes.
std::optional<std::uint64_t> availableMemory() {
    std::ifstream info("/proc/meminfo");
    for (std::string line; std::getline(info, line);) {
        std::istringstream fields(line);
        std::string key;
        std::uint64_t kilobytes = 0;
        if (fields >> key >> kilobytes && key == "MemAvailable:")
            return kilobytes * 1024;
    }
    return std::nullopt;
}

std::string gigabytes(double bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f GB", bytes / kGigabyte);
    return text;
}

}  // namespace

std::optional<std::uint64_t> memoryLimit(std::optional<double> givenGigabytes) {
    if (givenGigabytes)
        return static_cast<std::uint64_t>(*givenGigabytes * kGigabyte);
    return availableMemory();
}

std::string checkDocumentMemory(std::int32_t width, std::int32_t height, std::optional<double> givenGigabytes) {
    const std::optional<std::uint64_t> limit = memoryLimit(givenGigabytes);
    if (!limit)
        return {};
    const std::uint64_t needed = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * kRunBytesPerPixel;
    if (needed <= *limit)
        return {};
    return "a " + std::to_string(width) + " x " + std::to_string(height) + " image needs about " +
           gigabytes(static_cast<double>(needed)) + ", more than the " + gigabytes(static_cast<double>(*limit)) +
           (givenGigabytes ? " the memory limit allows" : " this machine has available") +
           " (--memory-limit GB sets the limit)";
}

}  // namespace velmora::hostapp

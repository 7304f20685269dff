#include "platform/imagefiles/MemoryCheck.h"

#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace velmora::imagefiles {

namespace {

constexpr double kGigabyte = 1e9;
// A control group's limit at or above this is none (cgroup v1 writes 2^63 rounded to pages).
constexpr std::uint64_t kNoGroupLimit = std::uint64_t{1} << 62;

// The value of `key` in a "Key: value kB" file such as /proc/meminfo, in bytes.
std::optional<std::uint64_t> kilobytesField(const char* path, const std::string& key) {
    std::ifstream info(path);
    for (std::string line; std::getline(info, line);) {
        std::istringstream fields(line);
        std::string name;
        std::uint64_t kilobytes = 0;
        if (fields >> name >> kilobytes && name == key)
            return kilobytes * 1024;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> numberIn(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::uint64_t value = 0;
    if (file >> value && value < kNoGroupLimit)
        return value;
    return std::nullopt;  // "max", unreadable or no limit
}

// The smallest limit in `file` of the group at `group` below `root` and of the groups above it.
std::optional<std::uint64_t> groupLimit(const std::filesystem::path& root, const std::string& group, const char* file) {
    std::optional<std::uint64_t> least;
    for (std::filesystem::path below = std::filesystem::path(group).relative_path();; below = below.parent_path()) {
        if (const std::optional<std::uint64_t> limit = numberIn(root / below / file);
            limit && (!least || *limit < *least))
            least = limit;
        if (below.empty())
            return least;
    }
}

// The memory limit of this process's control group, cgroup v2 or v1.
std::optional<std::uint64_t> controlGroupLimit() {
    std::ifstream groups("/proc/self/cgroup");
    std::optional<std::uint64_t> least;
    for (std::string line; std::getline(groups, line);) {
        const std::size_t first = line.find(':');
        const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos)
            continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::string group = line.substr(second + 1);
        std::optional<std::uint64_t> limit;
        if (controllers.empty())
            limit = groupLimit("/sys/fs/cgroup", group, "memory.max");
        else if (("," + controllers + ",").find(",memory,") != std::string::npos)
            limit = groupLimit("/sys/fs/cgroup/memory", group, "memory.limit_in_bytes");
        if (limit && (!least || *limit < *least))
            least = limit;
    }
    return least;
}

// The address space left under RLIMIT_AS, after what the process maps already.
std::optional<std::uint64_t> addressSpaceLeft() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    const std::uint64_t used = kilobytesField("/proc/self/status", "VmSize:").value_or(0);
    return limit.rlim_cur > used ? limit.rlim_cur - used : 0;
}

std::string gigabytes(double bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f GB", bytes / kGigabyte);
    return text;
}

}  // namespace

std::optional<MemoryRoom> availableMemory() {
    std::optional<MemoryRoom> room;
    const auto consider = [&room](std::optional<std::uint64_t> bytes, const char* bound) {
        if (bytes && (!room || *bytes < room->bytes))
            room = MemoryRoom{*bytes, bound};
    };
    consider(kilobytesField("/proc/meminfo", "MemAvailable:"), "this machine has available");
    consider(controlGroupLimit(), "the memory limit of this process's control group allows");
    consider(addressSpaceLeft(), "this process's address-space limit leaves");
    return room;
}

bool checkMemory(std::int32_t width, std::int32_t height, std::uint64_t bytesPerPixel, const MemoryRoom& room,
                 std::string& problem) {
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    if (pixels <= room.bytes / bytesPerPixel)
        return true;
    problem = "a " + std::to_string(width) + " x " + std::to_string(height) + " image needs about " +
              gigabytes(static_cast<double>(pixels) * static_cast<double>(bytesPerPixel)) + ", more than the " +
              gigabytes(static_cast<double>(room.bytes)) + " " + room.bound;
    return false;
}

}  // namespace velmora::imagefiles

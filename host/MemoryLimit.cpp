#include "host/MemoryLimit.h"

#include "platform/imagefiles/ImageFileReader.h"

#include <QSize>

namespace velmora::host {

std::optional<imagefiles::MemoryRoom> memoryLimit(std::optional<double> givenGigabytes) {
    if (givenGigabytes)
        return imagefiles::MemoryRoom{static_cast<std::uint64_t>(*givenGigabytes * 1e9), "the memory limit allows"};
    return imagefiles::availableMemory();
}

bool checkDocumentMemory(std::int32_t width, std::int32_t height, std::optional<double> givenGigabytes,
                         std::string& problem) {
    const std::optional<imagefiles::MemoryRoom> room = memoryLimit(givenGigabytes);
    if (!room || imagefiles::checkMemory(width, height, kRunBytesPerPixel, *room, problem))
        return true;
    problem += " (--memory-limit GB sets the limit)";
    return false;
}

bool checkAreaSize(std::int32_t width, std::int32_t height, std::string& problem) {
    if (!imagefiles::checkSize(QSize(width, height), problem))
        return false;
    const std::optional<imagefiles::MemoryRoom> room = memoryLimit(std::nullopt);
    return !room || imagefiles::checkMemory(width, height, kRunBytesPerPixel, *room, problem);
}

}  // namespace velmora::host

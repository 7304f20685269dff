#include "host/MemoryLimit.h"

#include "platform/imagefiles/ImageFileReader.h"

#include <QSize>

namespace velmora::host {

std::optional<imagefiles::MemoryRoom> memoryLimit(std::optional<double> givenGigabytes) {
    if (givenGigabytes)
        return imagefiles::MemoryRoom{static_cast<std::uint64_t>(*givenGigabytes * 1e9), "the memory limit allows"};
    return imagefiles::availableMemory();
}

std::string checkDocumentMemory(std::int32_t width, std::int32_t height, std::optional<double> givenGigabytes) {
    const std::optional<imagefiles::MemoryRoom> room = memoryLimit(givenGigabytes);
    if (!room)
        return {};
    const std::string problem = imagefiles::memoryProblem(width, height, kRunBytesPerPixel, *room);
    return problem.empty() ? problem : problem + " (--memory-limit GB sets the limit)";
}

std::string areaSizeProblem(std::int32_t width, std::int32_t height) {
    if (std::string problem = imagefiles::sizeProblem(QSize(width, height)); !problem.empty())
        return problem;
    const std::optional<imagefiles::MemoryRoom> room = memoryLimit(std::nullopt);
    return room ? imagefiles::memoryProblem(width, height, kRunBytesPerPixel, *room) : std::string();
}

}  // namespace velmora::host

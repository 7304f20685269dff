#pragma once

#include "platform/imagefiles/MemoryCheck.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::host {

// What a run holds per pixel at most: the host's document, its copy for the cut-out, the buffers
// handed to the filter and the decoded file (4 channels each), and the filter's own working image,
// engine and dialog images (under 40 bytes).
inline constexpr std::uint64_t kRunBytesPerPixel = 56;

// The memory a run may use: the limit given (in gigabytes), or else what the process may still
// take now (imagefiles::availableMemory). None when neither is known.
std::optional<imagefiles::MemoryRoom> memoryLimit(std::optional<double> givenGigabytes);

// True when a document of that size fits the limit; otherwise the problem, naming both.
bool checkDocumentMemory(std::int32_t width, std::int32_t height, std::optional<double> givenGigabytes,
                         std::string& problem);

// True when an area of that size can be offered to a filter: no side over what the record holds,
// and the run's memory within what the process may still take. Otherwise the problem.
bool checkAreaSize(std::int32_t width, std::int32_t height, std::string& problem);

}  // namespace velmora::host

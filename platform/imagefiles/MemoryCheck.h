#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::imagefiles {

// Memory a program may still take, and what bounds it.
struct MemoryRoom {
    std::uint64_t bytes = 0;
    // "this machine has available", "the process's address-space limit leaves", ...
    std::string bound;
};

// The least of: the machine's available memory (MemAvailable), the memory limit of the process's
// control group and of the groups above it, and the address space left under the process's
// limit (RLIMIT_AS). None when none of them is known.
std::optional<MemoryRoom> availableMemory();

// True when `width` x `height` pixels at `bytesPerPixel` fit into `room`; otherwise the problem,
// naming both.
bool checkMemory(std::int32_t width, std::int32_t height, std::uint64_t bytesPerPixel, const MemoryRoom& room,
                 std::string& problem);

}  // namespace velmora::imagefiles

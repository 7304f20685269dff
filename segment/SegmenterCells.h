#pragma once

#include <cstdint>

// Shared by the engine's source files: the neighbour order and the packed side counts.
namespace velmora::cells {

// The order in which a cell's eight neighbours are visited, as (row offset, column offset).
inline constexpr std::int32_t kRowOffset[8] = {0, -1, -1, -1, 0, +1, +1, +1};
inline constexpr std::int32_t kColumnOffset[8] = {-1, -1, 0, +1, +1, +1, 0, -1};

// Side counts are two 8-bit counts in one 16-bit sample: the low byte counts neighbours of
// positive strength, the high byte neighbours of negative strength.
constexpr std::uint8_t positiveCount(std::uint16_t counts) { return static_cast<std::uint8_t>(counts & 0xFFu); }
constexpr std::uint8_t negativeCount(std::uint16_t counts) { return static_cast<std::uint8_t>(counts >> 8); }
constexpr std::uint16_t packCounts(std::uint8_t positive, std::uint8_t negative) {
    return static_cast<std::uint16_t>(positive | (negative << 8));
}

}  // namespace velmora::cells

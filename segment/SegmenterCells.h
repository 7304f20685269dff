#pragma once

#include <cstddef>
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

// Cells are filled into the engine's maps in blocks of this many consecutive indices.
inline constexpr unsigned kBlockShift = 9;
inline constexpr std::size_t kBlockCells = std::size_t{1} << kBlockShift;

// The byte the engine keeps for every cell: the seeding's class of the cell (what it holds until
// the automaton first reaches its block) in the low two bits, the cell's queued mark above them.
inline constexpr std::uint8_t kClassMask = 3;
inline constexpr unsigned kMarkShift = 2;

inline constexpr std::uint8_t ClassUnseeded = 0;
inline constexpr std::uint8_t ClassObject = 1;
inline constexpr std::uint8_t ClassBackground = 2;
inline constexpr std::uint8_t ClassFrame = 3;
// By class: the strength.
inline constexpr double kClassStrength[4] = {0.0, 1.0, -1.0, -100.0};

}  // namespace velmora::cells

#pragma once

#include <cstddef>
#include <cstdint>

// Shared by the engine's source files: the neighbour order, the packed side counts and the tiles.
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

// The engine keeps its cells in tiles of 32 columns by 16 rows, a tile's cells row by row at
// consecutive indices, and fills a tile into its maps when the automaton first reaches it. The band
// the automaton decides is a thin curve: tiles hold a stretch of it in a few pages (a tile's
// strengths are one page), where runs of an image row would spread it over one page per row.
inline constexpr unsigned kTileColumnShift = 5;
inline constexpr unsigned kTileRowShift = 4;
inline constexpr std::int32_t kTileColumns = 1 << kTileColumnShift;
inline constexpr std::int32_t kTileRows = 1 << kTileRowShift;
inline constexpr unsigned kTileShift = kTileColumnShift + kTileRowShift;
inline constexpr std::size_t kTileCells = std::size_t{1} << kTileShift;

// A cell off its tile's edge has its 3 x 3 square in its own tile, its neighbours at these offsets
// from its index (in the neighbour order): no row or column arithmetic, one tile to fill.
inline constexpr std::ptrdiff_t kInTileOffset[8] = {-1, -kTileColumns - 1, -kTileColumns, -kTileColumns + 1,
                                                    +1, kTileColumns + 1,  kTileColumns,  kTileColumns - 1};
constexpr bool squareInTile(std::size_t index) {
    const std::size_t column = index & (kTileColumns - 1);
    const std::size_t row = index >> kTileColumnShift & (kTileRows - 1);
    return column - 1 < kTileColumns - 2 && row - 1 < kTileRows - 2;
}

// The seeding's class of each cell (what it holds until the automaton first reaches its tile), two
// bits a cell for the whole image: one word per tile row of 32 cells, bit c of its low half the low
// bit of cell c's class, bit c of its high half the high bit. The queued marks are kept by tile,
// beside the strengths: every queued cell lies in a tile the automaton has reached.
using ClassWord = std::uint64_t;
inline constexpr std::size_t kClassWordBytes = sizeof(ClassWord);
static_assert(kTileColumns == 32, "a class word holds one tile row");
constexpr std::uint8_t classIn(ClassWord word, std::size_t column) {
    return static_cast<std::uint8_t>((word >> column & 1) | (word >> (32 + column) & 1) << 1);
}
constexpr ClassWord withClass(ClassWord word, std::size_t column, std::uint8_t cellClass) {
    const ClassWord bits = ClassWord{1} << column | ClassWord{1} << (32 + column);
    const ClassWord value = ClassWord{cellClass & 1u} << column | ClassWord{cellClass >> 1 & 1u} << (32 + column);
    return (word & ~bits) | value;
}

inline constexpr std::uint8_t ClassUnseeded = 0;
inline constexpr std::uint8_t ClassObject = 1;
inline constexpr std::uint8_t ClassBackground = 2;
inline constexpr std::uint8_t ClassFrame = 3;
// By class: the strength.
inline constexpr double kClassStrength[4] = {0.0, 1.0, -1.0, -100.0};

}  // namespace velmora::cells

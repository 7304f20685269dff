#include "segment/SideCounts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace velmora::cells {
namespace {

// The changes of sign a count can see: to positive from negative or 0, to negative from positive or 0.
constexpr std::uint16_t kDeltas[] = {signChangeDelta(1.0, -1.0), signChangeDelta(1.0, 0.0), signChangeDelta(-1.0, 1.0),
                                     signChangeDelta(-1.0, 0.0)};

TEST(SideCounts, SignChangesMoveOneNeighbourBetweenCounts) {
    EXPECT_EQ(kDeltas[0], packCounts(1, 0xFF));
    EXPECT_EQ(kDeltas[1], packCounts(1, 0));
    EXPECT_EQ(kDeltas[2], packCounts(0xFF, 1));
    EXPECT_EQ(kDeltas[3], packCounts(0, 1));
}

// Each byte modulo 256, never carrying into the other: counts at 0, 127, 128 and 255 wrap on their own.
TEST(SideCounts, BytesAddOnTheirOwn) {
    for (const unsigned positive : {0u, 1u, 8u, 127u, 128u, 255u})
        for (const unsigned negative : {0u, 1u, 8u, 127u, 128u, 255u})
            for (const std::uint16_t delta : kDeltas) {
                const auto packed =
                    packCounts(static_cast<std::uint8_t>(positive), static_cast<std::uint8_t>(negative));
                EXPECT_EQ(addCounts(packed, delta),
                          packCounts(static_cast<std::uint8_t>(positive + positiveCount(delta)),
                                     static_cast<std::uint8_t>(negative + negativeCount(delta))))
                    << positive << " " << negative << " " << delta;
            }
}

// The square's update inside a tile against one count at a time: every centre off the tile's edge,
// counts at the bytes' edges; the eight neighbours change, and nothing else of the tile or around it.
TEST(SideCounts, TileSquareChangesItsEightNeighboursOnly) {
    std::mt19937 random(3);
    const std::uint16_t edgeBytes[] = {0x0000, 0x00FF, 0xFF00, 0xFFFF, 0x7F80, 0x807F};
    for (std::int32_t row = 1; row < kTileRows - 1; ++row)
        for (std::int32_t column = 1; column < kTileColumns - 1; ++column)
            for (const std::uint16_t delta : kDeltas) {
                // The tile between two others, as in the maps.
                std::vector<std::uint16_t> counts(3 * kTileCells);
                for (std::uint16_t& packed : counts)
                    packed = random() % 2 == 0 ? edgeBytes[random() % 6] : static_cast<std::uint16_t>(random());
                std::vector<std::uint16_t> expected = counts;
                const std::size_t centre = kTileCells + static_cast<std::size_t>(row * kTileColumns + column);
                for (const std::ptrdiff_t offset : kInTileOffset) {
                    std::uint16_t& packed = expected[centre + static_cast<std::size_t>(offset)];
                    packed = addCounts(packed, delta);
                }
                addTileSquareCounts(counts.data(), centre, delta);
                ASSERT_EQ(counts, expected) << "row " << row << ", column " << column << ", delta " << delta;
            }
}

}  // namespace
}  // namespace velmora::cells

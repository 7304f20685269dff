#include "image/ColorImage.h"
#include "image/PixelLayout.h"
#include "segment/Marks.h"
#include "segment/Segmenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Rows of characters: '.' none, 'h' highlight, 'f' fill; seeds are digits.
std::unique_ptr<ColorImage> markMapFrom(const std::vector<std::string>& rows) {
    auto owned = std::make_unique<ColorImage>();
    ColorImage& map = *owned;
    map.create(static_cast<std::int32_t>(rows[0].size()), static_cast<std::int32_t>(rows.size()), FormatGray, Depth8,
               RowOrderTopDown);
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            map.rows[y][x] = rows[y][x] == 'h' ? MarkHighlight : rows[y][x] == 'f' ? MarkFill : MarkNone;
    return owned;
}

std::vector<std::string> marksOf(const ColorImage& map) {
    std::vector<std::string> rows;
    for (std::int32_t y = 0; y < map.height; ++y) {
        std::string row;
        for (std::int32_t x = 0; x < map.width; ++x)
            row += map.rows[y][x] == MarkHighlight ? 'h' : map.rows[y][x] == MarkFill ? 'f' : '.';
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> seedsOf(const ColorImage& marks) {
    ColorImage seeds;
    seeds.create(marks.width, marks.height, FormatGray, Depth8, RowOrderTopDown);
    deriveSeeds(marks, seeds);
    std::vector<std::string> rows;
    for (std::int32_t y = 0; y < seeds.height; ++y) {
        std::string row;
        for (std::int32_t x = 0; x < seeds.width; ++x)
            row += static_cast<char>('0' + seeds.rows[y][x]);
        rows.push_back(row);
    }
    return rows;
}

TEST(Marks, FillingInsideARingSeedsBothSidesOfTheBand) {
    auto mapOwned = markMapFrom({
        ".......",
        ".hhhhh.",
        ".h...h.",
        ".h...h.",
        ".h...h.",
        ".hhhhh.",
        ".......",
    });
    ColorImage& map = *mapOwned;
    EXPECT_EQ(fillMarkRegion(map, 3, 3), FillResult::Filled);
    EXPECT_EQ(seedsOf(map), (std::vector<std::string>{
                                "1111111",
                                "1444441",
                                "1400041",
                                "1402041",
                                "1400041",
                                "1444441",
                                "1111111",
                            }));
}

TEST(Marks, FillingOutsideTheRingMakesTheOutsideTheObject) {
    auto mapOwned = markMapFrom({
        ".......",
        ".hhhhh.",
        ".h...h.",
        ".h...h.",
        ".h...h.",
        ".hhhhh.",
        ".......",
        ".......",
    });
    ColorImage& map = *mapOwned;
    EXPECT_EQ(fillMarkRegion(map, 0, 0), FillResult::Filled);
    const std::vector<std::string> seeds = seedsOf(map);
    EXPECT_EQ(seeds[3], "0413140");
    EXPECT_EQ(seeds[7], "2222222");
}

TEST(Marks, DiagonalGapsHoldTheFillAndSideBySideGapsLeak) {
    auto diagonalOwned = markMapFrom({
        "......",
        ".hhh..",
        ".h..h.",
        ".h..h.",
        ".hhhh.",
        "......",
    });
    ColorImage& diagonal = *diagonalOwned;
    fillMarkRegion(diagonal, 2, 2);
    EXPECT_EQ(marksOf(diagonal)[0], "......");
    EXPECT_EQ(marksOf(diagonal)[2], ".hffh.");
    EXPECT_TRUE(markContains(diagonal, MarkNone));

    auto openOwned = markMapFrom({
        ".....",
        ".h.h.",
        ".h.h.",
        ".hhh.",
        ".....",
    });
    ColorImage& open = *openOwned;
    fillMarkRegion(open, 2, 2);
    EXPECT_FALSE(markContains(open, MarkNone)) << "the fill leaks to every pixel that is not highlight";
}

TEST(Marks, ClickingFillEmptiesExactlyItsRegionAndHighlightIsLeftAlone) {
    auto mapOwned = markMapFrom({
        "ff.hff",
        "ff.hff",
        "hhhhhh",
        "ffffff",
    });
    ColorImage& map = *mapOwned;
    EXPECT_EQ(fillMarkRegion(map, 0, 4), FillResult::Emptied);
    EXPECT_EQ(marksOf(map), (std::vector<std::string>{"ff.h..", "ff.h..", "hhhhhh", "ffffff"}));
    EXPECT_EQ(fillMarkRegion(map, 2, 2), FillResult::Nothing);
    EXPECT_EQ(marksOf(map)[2], "hhhhhh");
    EXPECT_EQ(fillMarkRegion(map, 9, 0), FillResult::Nothing);
}

TEST(Marks, SeedsOfASingleRowSeeOnlyThatRow) {
    auto mapOwned = markMapFrom({"f.fhf..f"});
    ColorImage& map = *mapOwned;
    EXPECT_EQ(seedsOf(map), (std::vector<std::string>{"23040332"}));
}

TEST(Marks, UnknownMarkValuesCountAsUnmarked) {
    auto mapOwned = markMapFrom({"....", "...."});
    ColorImage& map = *mapOwned;
    map.rows[0][0] = 7;
    map.rows[1][3] = 255;
    map.rows[0][2] = MarkFill;
    map.rows[1][2] = MarkHighlight;
    EXPECT_EQ(seedsOf(map), (std::vector<std::string>{"3101", "3141"}));
}

TEST(Marks, MarkContainsFindsAnyPixel) {
    auto mapOwned = markMapFrom({"....", "...f"});
    ColorImage& map = *mapOwned;
    EXPECT_TRUE(markContains(map, MarkFill));
    EXPECT_TRUE(markContains(map, MarkNone));
    EXPECT_FALSE(markContains(map, MarkHighlight));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The seed of one pixel straight from its definition.
std::uint8_t seedByDefinition(const ColorImage& marks, std::int32_t x, std::int32_t y) {
    const std::uint8_t mark = marks.rows[y][x];
    if (mark == MarkHighlight)
        return SeedNone;
    bool nearHighlight = false;
    for (std::int32_t row = y - 1; row <= y + 1; ++row)
        for (std::int32_t column = x - 1; column <= x + 1; ++column)
            if (row >= 0 && row < marks.height && column >= 0 && column < marks.width)
                nearHighlight |= marks.rows[row][column] == MarkHighlight;
    if (nearHighlight)
        return mark == MarkFill ? SeedObjectEdge : SeedBackgroundEdge;
    return mark == MarkFill ? SeedObject : SeedBackground;
}

// Large maps are derived in bands of rows on several threads; the band edges must not show.
TEST(Marks, ALargeMapDerivesAsEveryPixelsDefinitionSays) {
    ColorImage marks;
    marks.create(1400, 1000, FormatGray, Depth8, RowOrderTopDown);
    for (std::int32_t y = 0; y < marks.height; ++y)
        for (std::int32_t x = 0; x < marks.width; ++x)
            marks.rows[y][x] = static_cast<std::uint8_t>((static_cast<std::uint32_t>(x * 31 + y * 17) >> 2) % 7 % 3);
    ColorImage seeds;
    seeds.create(marks.width, marks.height, FormatGray, Depth8, RowOrderTopDown);
    deriveSeeds(marks, seeds);
    for (std::int32_t y = 0; y < marks.height; ++y)
        for (std::int32_t x = 0; x < marks.width; ++x)
            ASSERT_EQ(seeds.rows[y][x], seedByDefinition(marks, x, y)) << x << "," << y;
}

}  // namespace
}  // namespace velmora

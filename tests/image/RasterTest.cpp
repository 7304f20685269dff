#include "image/ColorImage.h"
#include "image/Grid.h"
#include "image/PixelLayout.h"

#include <gtest/gtest.h>

#include <cstring>

namespace velmora {
namespace {

TEST(Raster, NewGridHoldsAOneByOneImage) {
    Grid grid;
    EXPECT_TRUE(grid.isValid());
    EXPECT_EQ(grid.width, 1);
    EXPECT_EQ(grid.height, 1);
    EXPECT_EQ(grid.format, FormatBgr);
    EXPECT_EQ(grid.depth, Depth8);
    EXPECT_EQ(grid.rowOrder, RowOrderBottomUp);
    ASSERT_NE(grid.rows, nullptr);
    EXPECT_EQ(grid.rows[0], grid.block());
    EXPECT_EQ(grid.lockCount, 0);
}

TEST(Raster, PixelSizeFollowsFormatAndDepthCodes) {
    struct Case {
        std::int32_t format, depth;
        std::size_t pixel;
    };
    for (const Case& c : {Case{1, 1, 1}, Case{1, 2, 2}, Case{1, 4, 4}, Case{1, 8, 4}, Case{1, 16, 8}, Case{2, 1, 3},
                          Case{8, 1, 3}, Case{8, 2, 6}, Case{4, 1, 4}, Case{2, 16, 24}}) {
        Grid grid;
        grid.create(7, 3, c.format, c.depth, RowOrderTopDown);
        ASSERT_TRUE(grid.valid) << c.format << "/" << c.depth;
        EXPECT_EQ(grid.pixelSize(), c.pixel);
        EXPECT_EQ(grid.rowBytes(), 7 * c.pixel);
        EXPECT_EQ(grid.blockBytes(), 21 * c.pixel);
    }
}

TEST(Raster, GridRowsArePackedWhateverTheRowOrder) {
    Grid grid;
    grid.create(3, 2, FormatGray, DepthDouble, RowOrderBottomUp);
    ASSERT_TRUE(grid.valid);
    EXPECT_EQ(grid.rowBytes(), 24u);
    EXPECT_EQ(grid.blockBytes(), 48u);
    EXPECT_EQ(grid.rows[1], grid.rows[0] + 24);
}

TEST(Raster, UnknownCodesAndEmptySizesLeaveNoStorage) {
    struct Case {
        std::int32_t width, height, format, depth;
    };
    for (const Case& c : {Case{0, 2, 1, 1}, Case{2, 0, 1, 1}, Case{-1, 2, 1, 1}, Case{2, 2, 3, 1}, Case{2, 2, 1, 3},
                          Case{2, 2, 0, 1}}) {
        Grid grid;
        grid.create(c.width, c.height, c.format, c.depth, RowOrderTopDown);
        EXPECT_FALSE(grid.valid);
        EXPECT_EQ(grid.rows, nullptr);
        EXPECT_EQ(grid.block(), nullptr);
    }
}

TEST(Raster, CreateWithTheSameGeometryKeepsStorageAndPixels) {
    Grid grid;
    grid.create(4, 4, FormatGray, Depth8, RowOrderTopDown);
    grid.rows[2][3] = 77;
    std::uint8_t* block = grid.block();
    grid.create(4, 4, FormatGray, Depth8, RowOrderTopDown);
    EXPECT_EQ(grid.block(), block);
    EXPECT_EQ(grid.rows[2][3], 77);
    grid.create(4, 4, FormatGray, Depth8, RowOrderBottomUp);
    EXPECT_TRUE(grid.valid);
    EXPECT_EQ(grid.rowOrder, RowOrderBottomUp);
}

TEST(Raster, CopyFromOntoItselfOrFromAnInvalidRasterChangesNothing) {
    Grid grid;
    grid.create(2, 2, FormatGray, Depth8, RowOrderTopDown);
    grid.rows[1][1] = 9;
    grid.copyFrom(grid);
    EXPECT_EQ(grid.rows[1][1], 9);
    Grid broken;
    broken.create(0, 0, FormatGray, Depth8, RowOrderTopDown);
    grid.copyFrom(broken);
    EXPECT_TRUE(grid.valid);
    EXPECT_EQ(grid.width, 2);
    EXPECT_EQ(grid.rows[1][1], 9);
    EXPECT_EQ(grid.lockCount, 0);
}

TEST(Raster, CopyFromABitmapImageCopiesPixelsNotPadding) {
    ColorImage image;
    image.create(5, 2, FormatBgr, Depth8, RowOrderTopDown);
    ASSERT_EQ(image.rowBytes(), 16u);
    for (std::int32_t y = 0; y < 2; ++y)
        for (std::size_t i = 0; i < 16; ++i)
            image.rows[y][i] = static_cast<std::uint8_t>(y * 16 + i);
    Grid grid;
    grid.copyFrom(image);
    ASSERT_TRUE(grid.valid);
    EXPECT_EQ(grid.rowBytes(), 15u);
    EXPECT_EQ(std::memcmp(grid.rows[0], image.rows[0], 15), 0);
    EXPECT_EQ(std::memcmp(grid.rows[1], image.rows[1], 15), 0);
    EXPECT_EQ(image.lockCount, 0);
    EXPECT_EQ(grid.lockCount, 0);

    // Back into a colour image of the same geometry: its padding bytes are left alone.
    ColorImage copy;
    copy.create(5, 2, FormatBgr, Depth8, RowOrderTopDown);
    std::uint8_t* bits = copy.bits;
    copy.rows[0][15] = 0xEE;
    copy.copyFrom(grid);
    EXPECT_EQ(copy.bits, bits);
    EXPECT_EQ(std::memcmp(copy.rows[1], image.rows[1], 15), 0);
    EXPECT_EQ(copy.rows[0][15], 0xEE);
}

TEST(Raster, CopyCellsNeedsTheSameSize) {
    Grid source;
    source.create(3, 3, FormatGray, Depth8, RowOrderBottomUp);
    std::memset(source.block(), 5, source.blockBytes());
    Grid other;
    other.create(3, 4, FormatGray, Depth8, RowOrderBottomUp);
    std::memset(other.block(), 1, other.blockBytes());
    other.copyCells(source);
    EXPECT_EQ(other.rows[0][0], 1);
    Grid same;
    same.create(3, 3, FormatGray, Depth8, RowOrderBottomUp);
    same.copyCells(source);
    EXPECT_EQ(std::memcmp(same.block(), source.block(), 9), 0);
}

}  // namespace
}  // namespace velmora

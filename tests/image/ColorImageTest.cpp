#include "image/ColorImage.h"
#include "image/PixelLayout.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ColorImage, NewImageIsAOneByOneBottomUpSection) {
    ColorImage image;
    ASSERT_TRUE(image.valid);
    EXPECT_EQ(image.width, 1);
    EXPECT_EQ(image.format, FormatBgr);
    EXPECT_EQ(image.rowOrder, RowOrderBottomUp);
    EXPECT_EQ(image.stride, 4u);
    EXPECT_EQ(image.bitmapInfo.bmiHeader.biHeight, 1);
    EXPECT_EQ(image.memoryDC->selectedBitmap(), image.bitmap.get());
    EXPECT_EQ(image.palette, image.bitmapInfo.bmiColors);
}

TEST(ColorImage, StrideRoundsRowsUpToFourBytes) {
    struct Case {
        std::int32_t width, format;
        std::uint32_t stride;
    };
    for (const Case& c : {Case{5, FormatGray, 8}, Case{5, FormatBgr, 16}, Case{4, FormatBgr, 12},
                          Case{4, FormatGray, 4}, Case{1, FormatBgrAlt, 4}, Case{7, FormatBgrAlt, 24}}) {
        ColorImage image;
        image.create(c.width, 3, c.format, Depth8, RowOrderTopDown);
        ASSERT_TRUE(image.valid);
        EXPECT_EQ(image.stride, c.stride) << c.width << " format " << c.format;
        EXPECT_EQ(image.rowBytes(), c.stride);
        EXPECT_EQ(image.rows[2], image.bits + 2 * c.stride);
        EXPECT_EQ(image.bitmap->stride(), c.stride);
    }
}

TEST(ColorImage, HeaderDescribesTheSection) {
    ColorImage grey;
    grey.create(6, 4, FormatGray, Depth8, RowOrderTopDown);
    const gdi::BitmapInfoHeader& header = grey.bitmapInfo.bmiHeader;
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biWidth, 6);
    EXPECT_EQ(header.biHeight, -4);
    EXPECT_EQ(header.biPlanes, 1);
    EXPECT_EQ(header.biBitCount, 8);
    EXPECT_EQ(header.biClrUsed, 256u);
    for (int v : {0, 1, 128, 255}) {
        EXPECT_EQ(grey.palette[v].rgbRed, v);
        EXPECT_EQ(grey.palette[v].rgbGreen, v);
        EXPECT_EQ(grey.palette[v].rgbBlue, v);
        EXPECT_EQ(grey.palette[v].rgbReserved, 0);
        EXPECT_EQ(grey.bitmap->colorTable()[static_cast<std::size_t>(v)].rgbRed, v);
    }
    ColorImage colour;
    colour.create(6, 4, FormatBgr, Depth8, RowOrderBottomUp);
    EXPECT_EQ(colour.bitmapInfo.bmiHeader.biBitCount, 24);
    EXPECT_EQ(colour.bitmapInfo.bmiHeader.biClrUsed, 0u);
    EXPECT_EQ(colour.bitmapInfo.bmiHeader.biHeight, 4);
}

TEST(ColorImage, RowZeroIsTheFirstRowInMemory) {
    ColorImage bottomUp;
    bottomUp.create(2, 3, FormatGray, Depth8, RowOrderBottomUp);
    EXPECT_EQ(bottomUp.rows[0], bottomUp.bits);
    EXPECT_EQ(bottomUp.bitmap->pictureRow(2), bottomUp.rows[0]) << "row 0 is the bottom line of the picture";
    ColorImage topDown;
    topDown.create(2, 3, FormatGray, Depth8, RowOrderTopDown);
    EXPECT_EQ(topDown.bitmap->pictureRow(0), topDown.rows[0]);
}

TEST(ColorImage, BadGeometryFailsAndLeavesNoStorage) {
    struct Case {
        std::int32_t width, height, format, depth, rowOrder;
    };
    for (const Case& c : {Case{0, 3, 2, 1, 0}, Case{3, 0, 2, 1, 0}, Case{3, 3, 2, 2, 0}, Case{3, 3, 4, 1, 0},
                          Case{3, 3, 2, 1, 2}, Case{3, 3, 1, 16, 1}}) {
        ColorImage image;
        image.create(c.width, c.height, c.format, c.depth, c.rowOrder);
        EXPECT_FALSE(image.valid);
        EXPECT_EQ(image.bits, nullptr);
        EXPECT_EQ(image.bitmap, nullptr);
        EXPECT_EQ(image.memoryDC, nullptr);
        EXPECT_EQ(image.rows, nullptr);
        // A later good create recovers; destroying a failed image is harmless either way.
        image.create(2, 2, FormatGray, Depth8, RowOrderTopDown);
        EXPECT_TRUE(image.valid);
    }
    ColorImage failed;
    failed.create(0, 0, FormatBgr, Depth8, RowOrderTopDown);
}

TEST(ColorImage, ReleasePutsThePreviousBitmapBack) {
    ColorImage image;
    image.create(3, 3, FormatBgr, Depth8, RowOrderTopDown);
    gdi::DeviceContext* context = image.memoryDC.get();
    ASSERT_EQ(context->selectedBitmap(), image.bitmap.get());
    EXPECT_EQ(image.previousBitmap, gdi::stockBitmap());
    image.release();
    EXPECT_EQ(image.memoryDC, nullptr);
    EXPECT_EQ(image.bits, nullptr);
    EXPECT_EQ(image.width, 3) << "geometry fields keep their values";
    EXPECT_EQ(image.stride, 9u + 3u);
}

}  // namespace
}  // namespace velmora

#include "image/ColorImage.h"
#include "image/PixelLayout.h"
#include "platform/gdi/Blit.h"

#include <gtest/gtest.h>

#include <array>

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

// Pixels of a 24-bit image as blue, green, red, addressed in picture coordinates.
using Bgr = std::array<std::uint8_t, 3>;

Bgr pictureAt(const ColorImage& image, std::int32_t x, std::int32_t y) {
    const std::uint8_t* p = image.bitmap->pictureRow(y) + 3 * x;
    return {p[0], p[1], p[2]};
}

void setPixel(ColorImage& image, std::int32_t row, std::int32_t x, Bgr value) {
    for (std::size_t c = 0; c < 3; ++c)
        image.rows[row][3 * x + static_cast<std::int32_t>(c)] = value[c];
}

constexpr Bgr kUntouched{0xEE, 0xEE, 0xEE};

void blank(ColorImage& image, std::int32_t width, std::int32_t height) {
    image.create(width, height, FormatBgr, Depth8, RowOrderTopDown);
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            setPixel(image, y, x, kUntouched);
}

// Each pixel names its own picture column and row.
void fillWithCoordinates(ColorImage& image) {
    for (std::int32_t y = 0; y < image.height; ++y) {
        const std::int32_t pictureRow = image.rowOrder == RowOrderTopDown ? y : image.height - 1 - y;
        for (std::int32_t x = 0; x < image.width; ++x)
            setPixel(image, y, x, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(pictureRow), 1});
    }
}

TEST(ColorImage, BlitLeavesTheDestinationInColourOnColourMode) {
    ColorImage image;
    image.create(2, 2, FormatBgr, Depth8, RowOrderTopDown);
    fillWithCoordinates(image);
    ColorImage screen;
    blank(screen, 6, 6);
    ASSERT_EQ(screen.memoryDC->stretchMode(), 1);

    image.blit(*screen.memoryDC, 0, 0, 6, 6, 0, 0, 2, 2, gdi::SRCCOPY);
    EXPECT_EQ(screen.memoryDC->stretchMode(), gdi::COLORONCOLOR);
    for (std::int32_t y = 0; y < 6; ++y)
        for (std::int32_t x = 0; x < 6; ++x)
            EXPECT_EQ(pictureAt(screen, x, y),
                      (Bgr{static_cast<std::uint8_t>(x / 3), static_cast<std::uint8_t>(y / 3), 1}));
}

TEST(ColorImage, RowZeroOfABottomUpImageIsTheBottomLineOfWhatBlitDraws) {
    ColorImage image;
    image.create(3, 2, FormatBgr, Depth8, RowOrderBottomUp);
    for (std::int32_t x = 0; x < 3; ++x) {
        setPixel(image, 0, x, {10, 10, 10});
        setPixel(image, 1, x, {20, 20, 20});
    }
    ColorImage screen;
    blank(screen, 3, 2);
    image.blit(*screen.memoryDC, 0, 0, 3, 2, 0, 0, 3, 2, gdi::SRCCOPY);
    EXPECT_EQ(screen.rows[1][0], 10) << "bottom line";
    EXPECT_EQ(screen.rows[0][0], 20) << "top line";
}

TEST(ColorImage, GreyImageIsDrawnThroughItsRamp) {
    ColorImage grey;
    grey.create(4, 1, FormatGray, Depth8, RowOrderTopDown);
    const std::uint8_t levels[] = {0, 1, 128, 255};
    for (std::int32_t x = 0; x < 4; ++x)
        grey.rows[0][x] = levels[x];
    ColorImage screen;
    blank(screen, 4, 1);
    grey.blit(*screen.memoryDC, 0, 0, 4, 1, 0, 0, 4, 1, gdi::SRCCOPY);
    for (std::int32_t x = 0; x < 4; ++x)
        EXPECT_EQ(pictureAt(screen, x, 0), (Bgr{levels[x], levels[x], levels[x]}));
}

TEST(ColorImage, DrawRegionCutsTheSourceCornersToTheImage) {
    struct Case {
        const char* name;
        std::int32_t left, top, right, bottom;
        std::int32_t sourceX, sourceY, sourceWidth, sourceHeight;  // what is drawn, at scale 2
    };
    const Case cases[] = {
        {"inside", 1, 1, 2, 2, 1, 1, 2, 2},
        {"past the right and bottom", 2, 1, 9, 7, 2, 1, 2, 2},
        {"negative left and top", -3, -1, 1, 0, 0, 0, 2, 1},
        {"everything and more", -5, -5, 50, 50, 0, 0, 4, 3},
    };
    ColorImage image;
    image.create(4, 3, FormatBgr, Depth8, RowOrderBottomUp);
    fillWithCoordinates(image);
    for (const Case& c : cases) {
        ColorImage screen;
        blank(screen, 10, 8);
        const std::int32_t width = 2 * c.sourceWidth;
        const std::int32_t height = 2 * c.sourceHeight;
        image.drawRegion(*screen.memoryDC, 1, 1, c.left, c.top, c.right, c.bottom, width, height, gdi::SRCCOPY);
        for (std::int32_t y = 0; y < 8; ++y)
            for (std::int32_t x = 0; x < 10; ++x) {
                const bool inside = x >= 1 && x < 1 + width && y >= 1 && y < 1 + height;
                const Bgr expected = inside ? Bgr{static_cast<std::uint8_t>(c.sourceX + (x - 1) / 2),
                                                  static_cast<std::uint8_t>(c.sourceY + (y - 1) / 2), 1}
                                            : kUntouched;
                ASSERT_EQ(pictureAt(screen, x, y), expected) << c.name << " at " << x << ", " << y;
            }
    }
}

TEST(ColorImage, WithoutStorageNothingIsDrawn) {
    ColorImage failed;
    failed.create(0, 0, FormatBgr, Depth8, RowOrderTopDown);
    ColorImage screen;
    blank(screen, 2, 2);
    failed.drawRegion(*screen.memoryDC, 0, 0, 0, 0, 1, 1, 2, 2, gdi::SRCCOPY);
    failed.blit(*screen.memoryDC, 0, 0, 2, 2, 0, 0, 1, 1, gdi::SRCCOPY);
    EXPECT_EQ(screen.memoryDC->stretchMode(), 1);
    EXPECT_EQ(pictureAt(screen, 0, 0), kUntouched);
}

}  // namespace
}  // namespace velmora

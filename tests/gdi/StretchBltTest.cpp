#include "platform/gdi/Blit.h"
#include "tests/gdi/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora::gdi {
namespace {

using test::Canvas;
using test::Pixel;

constexpr Pixel kUntouched{0xEE, 0xEE, 0xEE};

// Source pixels name their own column and row; red 1 tells them from untouched ones.
Pixel sourcePixel(std::int32_t x, std::int32_t y) {
    return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 1};
}

// The sampling rule, in floating point.
std::int32_t sampled(std::int32_t i, std::int32_t sourceOrigin, std::int32_t sourceExtent, std::int32_t extent) {
    return sourceOrigin + static_cast<std::int32_t>(std::floor((i + 0.5) * sourceExtent / extent));
}

struct StretchCase {
    const char* name;
    std::int32_t sourceBitmapWidth, sourceBitmapHeight;
    std::int32_t sourceX, sourceY, sourceWidth, sourceHeight;
    std::int32_t x, y, width, height;
    std::int32_t canvasWidth, canvasHeight;
};

const StretchCase kStretchCases[] = {
    {"one to one", 8, 6, 0, 0, 8, 6, 0, 0, 8, 6, 8, 6},
    {"half", 8, 6, 0, 0, 8, 6, 1, 1, 4, 3, 6, 5},
    {"three times", 4, 3, 0, 0, 4, 3, 0, 0, 12, 9, 12, 9},
    {"up by 10/7 and 8/5", 7, 5, 0, 0, 7, 5, 0, 0, 10, 8, 11, 9},
    {"down by 7/10 and 5/8", 10, 8, 0, 0, 10, 8, 1, 0, 7, 5, 9, 6},
    {"part of the source", 9, 9, 2, 3, 4, 3, 1, 1, 7, 5, 9, 7},
    {"cut at the left and top", 4, 3, 0, 0, 4, 3, -3, -2, 12, 9, 8, 6},
    {"cut at the right and bottom", 4, 3, 0, 0, 4, 3, 4, 3, 12, 9, 8, 6},
    {"source before the left and top", 4, 3, -2, -1, 6, 5, 0, 0, 6, 5, 6, 5},
    {"source past the right and bottom", 4, 3, 2, 1, 5, 4, 0, 0, 10, 8, 10, 8},
};

TEST(StretchBlt, EachDestinationPixelTakesTheSampleOfTheFloorRule) {
    for (const StretchCase& c : kStretchCases)
        for (const bool sourceTopDown : {true, false})
            for (const bool destinationTopDown : {true, false}) {
                SCOPED_TRACE(testing::Message() << c.name << ", source top-down " << sourceTopDown
                                                << ", destination top-down " << destinationTopDown);
                Canvas source(c.sourceBitmapWidth, c.sourceBitmapHeight, sourceTopDown);
                for (std::int32_t y = 0; y < source.height(); ++y)
                    for (std::int32_t x = 0; x < source.width(); ++x)
                        source.set(x, y, sourcePixel(x, y));
                Canvas canvas(c.canvasWidth, c.canvasHeight, destinationTopDown);
                canvas.fill(kUntouched);
                canvas.context().setStretchMode(COLORONCOLOR);

                ASSERT_TRUE(stretchBlt(canvas.context(), c.x, c.y, c.width, c.height, source.context(), c.sourceX,
                                       c.sourceY, c.sourceWidth, c.sourceHeight, SRCCOPY));
                for (std::int32_t y = 0; y < canvas.height(); ++y)
                    for (std::int32_t x = 0; x < canvas.width(); ++x) {
                        Pixel expected = kUntouched;
                        const bool inside = x >= c.x && x < c.x + c.width && y >= c.y && y < c.y + c.height;
                        if (inside) {
                            const std::int32_t sx = sampled(x - c.x, c.sourceX, c.sourceWidth, c.width);
                            const std::int32_t sy = sampled(y - c.y, c.sourceY, c.sourceHeight, c.height);
                            if (sx >= 0 && sx < source.width() && sy >= 0 && sy < source.height())
                                expected = sourcePixel(sx, sy);
                        }
                        ASSERT_EQ(canvas.at(x, y), expected) << "at " << x << ", " << y;
                    }
            }
}

TEST(StretchBlt, IndexedSourceIsDrawnThroughItsColourTable) {
    // Entry i is not grey, so drawing the index itself as grey would show.
    std::vector<RgbQuad> table(16);
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = {static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i / 2),
                    static_cast<std::uint8_t>(i * 10), 0};
    Canvas source(3, 2, false, 8, table);
    const std::uint8_t indices[2][3] = {{0, 5, 15}, {7, 200, 9}};
    for (std::int32_t y = 0; y < 2; ++y)
        for (std::int32_t x = 0; x < 3; ++x)
            source.setIndex(x, y, indices[y][x]);
    Canvas canvas(6, 4);
    canvas.context().setStretchMode(COLORONCOLOR);

    ASSERT_TRUE(stretchBlt(canvas.context(), 0, 0, 6, 4, source.context(), 0, 0, 3, 2, SRCCOPY));
    for (std::int32_t y = 0; y < 4; ++y)
        for (std::int32_t x = 0; x < 6; ++x) {
            const std::uint8_t index = indices[y / 2][x / 2];
            const Pixel expected = index < table.size()
                                       ? Pixel{table[index].rgbBlue, table[index].rgbGreen, table[index].rgbRed}
                                       : Pixel{0, 0, 0};  // past the end of the table
            EXPECT_EQ(canvas.at(x, y), expected) << "at " << x << ", " << y;
        }
}

TEST(StretchBlt, RefusesWhatItCannotDrawAndLeavesTheDestinationAlone) {
    Canvas source(4, 4);
    source.fill({1, 2, 3});
    Canvas canvas(4, 4);
    Canvas indexed(4, 4, true, 8);
    auto fresh = createCompatibleDC(nullptr);
    struct Case {
        const char* name;
        DeviceContext* destination;
        const DeviceContext* source;
        std::int32_t width, height, sourceWidth, sourceHeight;
        std::uint32_t rop;
        int stretchMode;
    };
    const Case cases[] = {
        {"another raster operation", &canvas.context(), &source.context(), 4, 4, 4, 4, 0x00EE0086, COLORONCOLOR},
        {"8-bit destination", &indexed.context(), &source.context(), 4, 4, 4, 4, SRCCOPY, COLORONCOLOR},
        {"the stock bitmap as source", &canvas.context(), fresh.get(), 1, 1, 1, 1, SRCCOPY, COLORONCOLOR},
        {"source and destination one bitmap", &canvas.context(), &canvas.context(), 2, 2, 2, 2, SRCCOPY, COLORONCOLOR},
        {"zero width", &canvas.context(), &source.context(), 0, 4, 4, 4, SRCCOPY, COLORONCOLOR},
        {"mirrored destination", &canvas.context(), &source.context(), -4, 4, 4, 4, SRCCOPY, COLORONCOLOR},
        {"mirrored source", &canvas.context(), &source.context(), 4, 4, 4, -4, SRCCOPY, COLORONCOLOR},
        {"resized in another stretch mode", &canvas.context(), &source.context(), 4, 4, 2, 2, SRCCOPY, 1},
    };
    for (const Case& c : cases) {
        canvas.fill(kUntouched);
        const std::vector<std::uint8_t> before = test::sectionBytes(*c.destination);
        c.destination->setStretchMode(c.stretchMode);
        EXPECT_FALSE(
            stretchBlt(*c.destination, 0, 0, c.width, c.height, *c.source, 0, 0, c.sourceWidth, c.sourceHeight, c.rop))
            << c.name;
        EXPECT_EQ(test::sectionBytes(*c.destination), before) << c.name;
    }
}

TEST(BitBlt, CopiesOneToOneInAnyStretchMode) {
    Canvas source(5, 4, false);
    for (std::int32_t y = 0; y < 4; ++y)
        for (std::int32_t x = 0; x < 5; ++x)
            source.set(x, y, sourcePixel(x, y));
    Canvas canvas(4, 4);
    canvas.fill(kUntouched);
    ASSERT_EQ(canvas.context().stretchMode(), 1) << "a fresh context is not in colour-on-colour mode";

    ASSERT_TRUE(bitBlt(canvas.context(), 1, 0, 3, 2, source.context(), 2, 1, SRCCOPY));
    for (std::int32_t y = 0; y < 4; ++y)
        for (std::int32_t x = 0; x < 4; ++x) {
            const bool inside = x >= 1 && y < 2;
            EXPECT_EQ(canvas.at(x, y), inside ? sourcePixel(x + 1, y + 1) : kUntouched) << "at " << x << ", " << y;
        }
}

}  // namespace
}  // namespace velmora::gdi

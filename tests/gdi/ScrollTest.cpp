#include "platform/gdi/Scroll.h"
#include "tests/gdi/Canvas.h"

#include <gtest/gtest.h>

namespace velmora::gdi {
namespace {

using test::Canvas;
using test::Pixel;

Pixel named(std::int32_t x, std::int32_t y) { return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7}; }

struct ScrollCase {
    const char* name;
    std::int32_t dx, dy;
    Rect area;
};

const ScrollCase kScrollCases[] = {
    {"left", -3, 0, {0, 0, 10, 8}},
    {"right", 3, 0, {0, 0, 10, 8}},
    {"up", 0, -2, {0, 0, 10, 8}},
    {"down", 0, 2, {0, 0, 10, 8}},
    {"diagonally, inside part of the bitmap", 2, -3, {1, 2, 8, 7}},
    {"an area reaching past the bitmap", -1, 1, {-4, -3, 20, 20}},
    {"further than the area", 0, 9, {0, 0, 10, 8}},
    {"not at all", 0, 0, {2, 2, 6, 6}},
};

TEST(ScrollDC, MovesTheAreaAndKeepsWhatNothingMovesInto) {
    for (const ScrollCase& c : kScrollCases)
        for (const bool topDown : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << ", top-down " << topDown);
            Canvas canvas(10, 8, topDown);
            for (std::int32_t y = 0; y < canvas.height(); ++y)
                for (std::int32_t x = 0; x < canvas.width(); ++x)
                    canvas.set(x, y, named(x, y));
            // The clipping region does not hold the scroll back.
            canvas.context().setClipRegion(Region(Rect{0, 0, 1, 1}));
            ASSERT_TRUE(scrollDC(canvas.context(), c.dx, c.dy, c.area));
            const Rect area = intersection(c.area, {0, 0, canvas.width(), canvas.height()});
            for (std::int32_t y = 0; y < canvas.height(); ++y)
                for (std::int32_t x = 0; x < canvas.width(); ++x) {
                    const bool movedInto = area.contains(x, y) && area.contains(x - c.dx, y - c.dy);
                    ASSERT_EQ(canvas.at(x, y), movedInto ? named(x - c.dx, y - c.dy) : named(x, y)) << x << ", " << y;
                }
        }
}

TEST(ScrollDC, RefusesAContextWithoutAColourBitmap) {
    Canvas grey(4, 4, true, 8, std::vector<RgbQuad>(256));
    EXPECT_FALSE(scrollDC(grey.context(), 1, 0, {0, 0, 4, 4}));
}

}  // namespace
}  // namespace velmora::gdi

#include "platform/gdi/Arc.h"
#include "platform/gdi/Blit.h"
#include "platform/gdi/Fill.h"
#include "tests/gdi/Canvas.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmora::gdi {
namespace {

using test::Canvas;
using test::Pixel;

constexpr Pixel kBackground{7, 7, 7};

TEST(ClipRegion, ExcludedRectanglesAreNeverDrawnOn) {
    Canvas source(12, 10);
    source.fill({1, 2, 3});
    const Pen pen{rgb(255, 255, 255)};
    const Rect first{2, 2, 5, 6};
    const Rect second{8, -3, 20, 4};
    struct Case {
        const char* name;
        std::function<bool(DeviceContext&)> draw;
    };
    const Case cases[] = {
        {"fillRect",
         [](DeviceContext& dc) {
             return fillRect(dc, {0, 0, 12, 10}, Brush{rgb(9, 8, 7)});
         }},
        {"fillRgn", [](DeviceContext& dc) { return fillRgn(dc, createRectRgn(-1, -1, 13, 11), Brush{rgb(9, 8, 7)}); }},
        {"bitBlt", [&](DeviceContext& dc) { return bitBlt(dc, 0, 0, 12, 10, source.context(), 0, 0, SRCCOPY); }},
        {"stretchBlt",
         [&](DeviceContext& dc) { return stretchBlt(dc, -1, -1, 14, 12, source.context(), 0, 0, 6, 5, SRCCOPY); }},
        {"arc",
         [&](DeviceContext& dc) {
             selectObject(dc, &pen);
             return arc(dc, 0, 0, 12, 10, 0, 5, 0, 5) && arc(dc, 3, 1, 9, 8, 0, 4, 0, 4);
         }},
    };
    for (const Case& c : cases) {
        Canvas canvas(12, 10);
        canvas.fill(kBackground);
        DeviceContext& dc = canvas.context();
        dc.setStretchMode(COLORONCOLOR);
        EXPECT_EQ(excludeClipRect(dc, first.left, first.top, first.right, first.bottom), COMPLEXREGION);
        excludeClipRect(dc, second.left, second.top, second.right, second.bottom);

        ASSERT_TRUE(c.draw(dc)) << c.name;
        bool drewSomething = false;
        for (std::int32_t y = 0; y < canvas.height(); ++y)
            for (std::int32_t x = 0; x < canvas.width(); ++x) {
                const bool excluded = first.contains(x, y) || second.contains(x, y);
                if (excluded)
                    EXPECT_EQ(canvas.at(x, y), kBackground) << c.name << " at " << x << ", " << y;
                else
                    drewSomething = drewSomething || canvas.at(x, y) != kBackground;
            }
        EXPECT_TRUE(drewSomething) << c.name;
    }
}

TEST(ClipRegion, ExcludingEverythingLeavesNothingToDrawOn) {
    Canvas canvas(4, 4);
    canvas.fill(kBackground);
    EXPECT_EQ(excludeClipRect(canvas.context(), -1, -1, 5, 5), NULLREGION);
    EXPECT_TRUE(fillRect(canvas.context(), {0, 0, 4, 4}, Brush{rgb(1, 1, 1)}));
    for (std::int32_t y = 0; y < 4; ++y)
        for (std::int32_t x = 0; x < 4; ++x)
            EXPECT_EQ(canvas.at(x, y), kBackground);
}

}  // namespace
}  // namespace velmora::gdi

#include "platform/gdi/Fill.h"
#include "platform/gdi/Region.h"
#include "tests/gdi/Canvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora::gdi {
namespace {

using test::Canvas;
using test::Pixel;

bool inAny(const std::vector<Rect>& rects, std::int32_t x, std::int32_t y) {
    for (const Rect& rect : rects)
        if (rect.contains(x, y))
            return true;
    return false;
}

// Every point near the rectangles lies in at most one of the region's rectangles, and in one
// exactly when it is in the kept area.
void expectHeldExactly(const Region& region, const std::vector<Rect>& kept, const std::vector<Rect>& holes) {
    for (std::int32_t y = -2; y < 14; ++y)
        for (std::int32_t x = -2; x < 14; ++x) {
            int holders = 0;
            for (const Rect& rect : region.rects())
                holders += rect.contains(x, y) ? 1 : 0;
            const bool expected = inAny(kept, x, y) && !inAny(holes, x, y);
            ASSERT_EQ(holders, expected ? 1 : 0) << "at " << x << ", " << y;
        }
}

TEST(Region, SubtractionKeepsWhatTheHolesDoNotCover) {
    struct Case {
        const char* name;
        Rect from;
        std::vector<Rect> holes;
        int complexity;
    };
    const Case cases[] = {
        {"hole elsewhere", {0, 0, 10, 10}, {{10, 0, 12, 10}}, SIMPLEREGION},
        {"hole over everything", {2, 2, 8, 8}, {{0, 0, 10, 10}}, NULLREGION},
        {"hole in the middle", {0, 0, 10, 10}, {{3, 4, 6, 7}}, COMPLEXREGION},
        {"hole over a corner", {0, 0, 10, 10}, {{6, -1, 11, 3}}, COMPLEXREGION},
        {"hole across the middle", {0, 0, 10, 10}, {{-1, 4, 11, 6}}, COMPLEXREGION},
        {"hole over the left half", {0, 0, 10, 10}, {{-5, -5, 5, 15}}, SIMPLEREGION},
        {"child windows side by side",
         {0, 0, 12, 12},
         {{1, 1, 4, 11}, {4, 1, 8, 3}, {8, 8, 12, 12}, {2, 2, 9, 9}},
         COMPLEXREGION},
        {"empty hole", {0, 0, 10, 10}, {{5, 5, 5, 9}}, SIMPLEREGION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The way a background erase cuts one child after another out of the client area.
        Region region = createRectRgn(c.from.left, c.from.top, c.from.right, c.from.bottom);
        int complexity = region.complexity();
        for (const Rect& hole : c.holes)
            complexity =
                combineRgn(region, region, createRectRgn(hole.left, hole.top, hole.right, hole.bottom), RGN_DIFF);
        EXPECT_EQ(complexity, c.complexity);
        expectHeldExactly(region, {c.from}, c.holes);
    }
}

TEST(Region, OnlyDifferenceIsCombined) {
    Region region = createRectRgn(0, 0, 4, 4);
    EXPECT_EQ(combineRgn(region, region, createRectRgn(1, 1, 2, 2), 1), RGN_ERROR);
    EXPECT_EQ(region.rects(), (std::vector<Rect>{{0, 0, 4, 4}}));
    EXPECT_EQ(createRectRgn(3, 0, 1, 4).complexity(), NULLREGION);
}

TEST(Region, FillPaintsTheRegionOnly) {
    Canvas canvas(8, 6, false);
    canvas.fill({9, 9, 9});
    Region region = createRectRgn(-2, 1, 7, 9);
    combineRgn(region, region, createRectRgn(2, 2, 4, 4), RGN_DIFF);

    ASSERT_TRUE(fillRgn(canvas.context(), region, Brush{rgb(10, 20, 30)}));
    for (std::int32_t y = 0; y < 6; ++y)
        for (std::int32_t x = 0; x < 8; ++x)
            EXPECT_EQ(canvas.at(x, y), (region.contains(x, y) ? Pixel{30, 20, 10} : Pixel{9, 9, 9}))
                << "at " << x << ", " << y;
}

}  // namespace
}  // namespace velmora::gdi

#include "platform/gdi/Arc.h"
#include "tests/gdi/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <utility>

namespace velmora::gdi {
namespace {

using test::Canvas;
using test::Pixel;

using PixelSet = std::set<std::pair<std::int32_t, std::int32_t>>;

constexpr std::int32_t kCanvasSize = 48;
const Pen kWhitePen{rgb(255, 255, 255)};

struct Arc {
    std::int32_t startX, startY, endX, endY;
};

// Draws the arcs in XOR on a black canvas and returns the pixels left lit.
PixelSet litByXor(const Rect& box, std::initializer_list<Arc> arcs) {
    Canvas canvas(kCanvasSize, kCanvasSize);
    selectObject(canvas.context(), &kWhitePen);
    setROP2(canvas.context(), R2_XORPEN);
    for (const Arc& a : arcs)
        EXPECT_TRUE(
            arc(canvas.context(), box.left, box.top, box.right, box.bottom, a.startX, a.startY, a.endX, a.endY));
    PixelSet lit;
    for (std::int32_t y = 0; y < kCanvasSize; ++y)
        for (std::int32_t x = 0; x < kCanvasSize; ++x) {
            const Pixel p = canvas.at(x, y);
            if (p != Pixel{})
                lit.insert({x, y});
            EXPECT_TRUE((p == Pixel{} || p == Pixel{255, 255, 255})) << "at " << x << ", " << y;
        }
    return lit;
}

// Boxes and middle rows as the brush outline makes them from a centre (cx, cy) and a window radius
// rw: left = trunc(cx - rw), right = trunc(cx + rw), likewise top and bottom, middle = cy.
struct OutlineCase {
    const char* name;
    Rect box;
    std::int32_t middle;
};

const OutlineCase kOutlineCases[] = {
    {"radius 5 at (20, 20)", {15, 15, 25, 25}, 20},
    {"radius 0.6 at (10, 10)", {9, 9, 10, 10}, 10},
    {"radius 1.3 at (10, 10)", {8, 8, 11, 11}, 10},
    {"radius 7.5 at (1, 3), cut by the bitmap", {-6, -4, 8, 10}, 3},
    {"odd circle from its centre row", {10, 10, 21, 21}, 15},
    {"large circle", {2, 3, 42, 43}, 23},
    {"two by two", {5, 5, 7, 7}, 6},
    {"wide ellipse", {3, 20, 40, 29}, 24},
};

TEST(Arc, TwoHalvesMakeOneClosedOutlineOnTheCurve) {
    for (const OutlineCase& c : kOutlineCases) {
        SCOPED_TRACE(c.name);
        const Rect& box = c.box;
        const Arc lower{box.left, c.middle, box.right, c.middle};
        const Arc upper{box.right, c.middle, box.left, c.middle};
        const PixelSet whole = litByXor(box, {{box.left, c.middle, box.left, c.middle}});
        // A pixel drawn by both halves would go dark again.
        EXPECT_EQ(litByXor(box, {lower, upper}), whole);
        for (const auto& [x, y] : litByXor(box, {lower}))
            EXPECT_GE(y, c.middle);
        for (const auto& [x, y] : litByXor(box, {upper}))
            EXPECT_LE(y, c.middle);

        const double centreX = (box.left + box.right - 1) * 0.5;
        const double centreY = (box.top + box.bottom - 1) * 0.5;
        const double radius = (box.right - box.left - 1) * 0.5;
        const bool circle = box.right - box.left == box.bottom - box.top;
        std::set<std::int32_t> columns, rows;
        for (const auto& [x, y] : whole) {
            EXPECT_TRUE(box.contains(x, y)) << x << ", " << y;
            if (circle) {
                EXPECT_LE(std::abs(std::hypot(x - centreX, y - centreY) - radius), 0.5) << x << ", " << y;
            }
            columns.insert(x);
            rows.insert(y);
        }
        for (std::int32_t x = std::max(box.left, 0); x < box.right; ++x)
            EXPECT_TRUE(columns.count(x)) << "no pixel in column " << x;
        for (std::int32_t y = std::max(box.top, 0); y < box.bottom; ++y)
            EXPECT_TRUE(rows.count(y)) << "no pixel in row " << y;
    }
}

TEST(Arc, RunsCounterClockwiseOnScreen) {
    const Rect box{10, 10, 21, 21};  // centre (15, 15)
    struct Case {
        const char* name;
        Arc arc;
        std::function<bool(std::int32_t, std::int32_t)> holds;
    };
    const Case cases[] = {
        {"east to north", {21, 15, 15, 0}, [](std::int32_t x, std::int32_t y) { return x >= 15 && y <= 15; }},
        {"north to west", {15, 10, 0, 15}, [](std::int32_t x, std::int32_t y) { return x <= 15 && y <= 15; }},
        {"south to east", {15, 40, 40, 15}, [](std::int32_t x, std::int32_t y) { return x >= 15 && y >= 15; }},
    };
    const PixelSet whole = litByXor(box, {{0, 15, 0, 15}});
    for (const Case& c : cases) {
        const PixelSet drawn = litByXor(box, {c.arc});
        EXPECT_FALSE(drawn.empty()) << c.name;
        for (const auto& [x, y] : drawn)
            EXPECT_TRUE(c.holds(x, y)) << c.name << " at " << x << ", " << y;
        const Arc rest{c.arc.endX, c.arc.endY, c.arc.startX, c.arc.startY};
        EXPECT_EQ(litByXor(box, {c.arc, rest}), whole) << c.name;
    }
}

TEST(Arc, XorTwiceRestoresThePicture) {
    Canvas canvas(kCanvasSize, kCanvasSize, false);
    for (std::int32_t y = 0; y < kCanvasSize; ++y)
        for (std::int32_t x = 0; x < kCanvasSize; ++x)
            canvas.set(x, y, {static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 3), 77});
    const std::vector<std::uint8_t> before = test::sectionBytes(canvas.context());
    selectObject(canvas.context(), &kWhitePen);
    EXPECT_EQ(setROP2(canvas.context(), R2_XORPEN), R2_COPYPEN);
    for (int pass = 0; pass < 2; ++pass) {
        arc(canvas.context(), 15, 15, 25, 25, 15, 20, 25, 20);
        arc(canvas.context(), 15, 15, 25, 25, 25, 20, 15, 20);
        EXPECT_EQ(test::sectionBytes(canvas.context()) == before, pass == 1) << "pass " << pass;
    }
}

TEST(Arc, DrawsWithTheSelectedPenInCopyModeAndNeedsOne) {
    Canvas canvas(8, 8);
    canvas.fill({7, 7, 7});
    EXPECT_FALSE(arc(canvas.context(), 1, 1, 7, 7, 0, 4, 0, 4)) << "no pen selected";
    const Pen pen{rgb(10, 20, 30)};
    EXPECT_EQ(selectObject(canvas.context(), &pen), nullptr);
    EXPECT_EQ(setROP2(canvas.context(), 5), 0) << "only copy and XOR are drawn";
    EXPECT_EQ(canvas.context().rop2(), R2_COPYPEN);
    EXPECT_FALSE(arc(canvas.context(), 1, 1, 7, 7, 0, 20000, 0, 4)) << "coordinate beyond the limit";
    EXPECT_EQ(test::sectionBytes(canvas.context()), std::vector<std::uint8_t>(8 * 3 * 8, 7));

    ASSERT_TRUE(arc(canvas.context(), 1, 1, 7, 7, 0, 4, 0, 4));
    EXPECT_EQ(canvas.at(1, 3), (Pixel{30, 20, 10}));
    EXPECT_EQ(canvas.at(3, 3), (Pixel{7, 7, 7}));
}

}  // namespace
}  // namespace velmora::gdi

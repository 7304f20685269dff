#include "dialog/StrokePath.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace velmora {

void PrintTo(const DabPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

namespace {

struct Move {
    const char* name;
    DabPoint last;
    double x, y;
    std::vector<DabPoint> dabs;
    // The stroke's last point afterwards.
    DabPoint after;
};

const Move kMoves[] = {
    {"horizontal by 3", {10, 10}, 13, 10, {{11, 10}, {12, 10}}, {12, 10}},
    {"+1,+1 truncates back onto the last point", {10, 10}, 11, 11, {{10, 10}}, {10, 10}},
    {"-1,-1 reaches the pointer", {10, 10}, 9, 9, {{9, 9}}, {9, 9}},
    {"back onto the last point", {10, 10}, 10, 10, {}, {10, 10}},
    {"a hair's breadth", {0, 0}, 1e-300, -1e-300, {}, {0, 0}},
    {"just short of a step", {10, 10}, 10.999, 10, {}, {10, 10}},
    {"exactly one step", {10, 10}, 11, 10, {{11, 10}}, {11, 10}},
    {"a short slant", {10, 10}, 10.6, 10.9, {{10, 10}}, {10, 10}},
    {"a fractional pointer", {10, 10}, 12.5, 10, {{11, 10}, {12, 10}}, {12, 10}},
    {"straight down by 2", {5, 5}, 5, 7, {{5, 6}}, {5, 6}},
    {"left by 3 past zero", {0, 0}, -3, 0, {{-1, 0}, {-2, 0}}, {-2, 0}},
    {"towards zero, not down, below zero", {0, 0}, -1, -1, {{0, 0}}, {0, 0}},
    {"diagonal by 3", {0, 0}, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {2, 2}}, {2, 2}},
    {"knight's move", {0, 0}, 2, 1, {{0, 0}, {1, 0}}, {1, 0}},
    {"steep, up and left", {0, 0}, -1, -3, {{0, 0}, {0, -1}, {0, -2}}, {0, -2}},
    {"3-4-5 from the origin", {0, 0}, 3, 4, {{0, 0}, {1, 1}, {1, 2}, {2, 3}}, {2, 3}},
    // Rounding along the path leaves the last step just short of the whole length, so it gets a dab.
    {"3-4-5 elsewhere", {24, 39}, 27, 43, {{24, 39}, {25, 40}, {25, 41}, {26, 42}, {27, 42}}, {27, 42}},
    // The same, and the last point, taken back from the point after the final dab, lands before it.
    {"5-12-13 below zero",
     {-20, -20},
     -32,
     -25,
     {{-20, -20},
      {-21, -20},
      {-22, -21},
      {-23, -21},
      {-24, -21},
      {-25, -22},
      {-26, -22},
      {-27, -23},
      {-28, -23},
      {-29, -23},
      {-30, -24},
      {-31, -24},
      {-32, -24}},
     {-31, -24}},
};

TEST(StrokePath, MovesLayTheirDabsInOrder) {
    for (const Move& m : kMoves) {
        const StrokeSegment segment = strokeTo(m.last, m.x, m.y, 1);
        EXPECT_EQ(segment.dabs, m.dabs) << m.name;
        EXPECT_EQ(segment.last, m.after) << m.name;
    }
}

TEST(StrokePath, LongMoveLaysOneDabPerPixelBelowItsLength) {
    const StrokeSegment segment = strokeTo({0, 7}, 100, 7, 1);
    ASSERT_EQ(segment.dabs.size(), 99u);
    for (int i = 0; i < 99; ++i)
        EXPECT_EQ(segment.dabs[static_cast<std::size_t>(i)], (DabPoint{i + 1, 7}));
    EXPECT_EQ(segment.last, (DabPoint{99, 7}));
}

TEST(StrokePath, LongerStepSpacesTheDabs) {
    const StrokeSegment segment = strokeTo({0, 0}, 5, 0, 2);
    EXPECT_EQ(segment.dabs, (std::vector<DabPoint>{{2, 0}, {4, 0}}));
    EXPECT_EQ(segment.last, (DabPoint{4, 0}));
    EXPECT_TRUE(strokeTo({0, 0}, 1.9, 0, 2).dabs.empty());
}

// The last point stays put while the pointer creeps, so the creeping adds up to a step.
TEST(StrokePath, SubStepMovesAddUp) {
    DabPoint last{10, 10};
    const double creep[] = {10.3, 10.6, 10.9};
    for (double x : creep) {
        const StrokeSegment segment = strokeTo(last, x, 10, 1);
        EXPECT_TRUE(segment.dabs.empty()) << x;
        last = segment.last;
    }
    EXPECT_EQ(last, (DabPoint{10, 10}));
    const StrokeSegment segment = strokeTo(last, 11.2, 10, 1);
    EXPECT_EQ(segment.dabs, (std::vector<DabPoint>{{11, 10}}));
    EXPECT_EQ(segment.last, (DabPoint{11, 10}));
}

struct Normalized {
    double x, y;
    double ux, uy;
};

const Normalized kNormalized[] = {
    {3, 4, 0.6, 0.8},
    {-3, 4, -0.6, 0.8},
    {0, -2, 0, -1},
    {0x1p-22, 0, 1, 0},
    // Lengths within 2^-23 count as zero.
    {0x1p-23, 0, 0, 0},
    {0, -0x1p-23, 0, 0},
    {0x1p-24, 0x1p-24, 0, 0},
    {0, 0, 0, 0},
};

TEST(StrokePath, NormalizeGivesTheUnitVectorOrZero) {
    for (const Normalized& n : kNormalized) {
        const StrokeVector u = normalize(n.x, n.y);
        EXPECT_DOUBLE_EQ(u.x, n.ux) << n.x << ", " << n.y;
        EXPECT_DOUBLE_EQ(u.y, n.uy) << n.x << ", " << n.y;
    }
}

}  // namespace
}  // namespace velmora

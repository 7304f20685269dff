#include "platform/gdi/StretchSampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace velmora::gdi {
namespace {

struct Extents {
    std::int32_t source, destination;
};

// Reductions, enlargements, one to one and ratios that are not whole, small enough that the
// floating-point rule is exact.
constexpr Extents kExtents[] = {{8, 8}, {8, 4}, {10, 7}, {7, 10}, {4, 12}, {1000, 422}, {49, 784}, {1, 5}, {5, 1}};

// Left of and past the rectangle the sampling goes on as inside it.
TEST(StretchSampling, SamplesFollowTheFloorRuleEverywhere) {
    for (const Extents e : kExtents)
        for (std::int64_t i = -3 * e.destination; i < 4 * e.destination; ++i)
            ASSERT_EQ(stretchSample(i, e.source, e.destination),
                      static_cast<std::int64_t>(std::floor((static_cast<double>(i) + 0.5) * e.source / e.destination)))
                << e.source << " onto " << e.destination << " at " << i;
}

TEST(StretchSampling, FirstShowingIsTheFirstDestinationOffsetReachingTheSource) {
    for (const Extents e : kExtents)
        for (std::int64_t s = -2 * e.source; s < 3 * e.source; ++s) {
            const std::int64_t first = stretchFirstShowing(s, e.source, e.destination);
            ASSERT_GE(stretchSample(first, e.source, e.destination), s) << e.source << " onto " << e.destination;
            ASSERT_LT(stretchSample(first - 1, e.source, e.destination), s) << e.source << " onto " << e.destination;
        }
}

// The largest 32-bit extents and offsets, whose plain products would overflow 64 bits.
TEST(StretchSampling, HugeExtentsAndOffsetsDoNotOverflow) {
    constexpr std::int32_t kHuge = 2147483647;
    EXPECT_EQ(stretchSample(kHuge - 1, kHuge, kHuge), kHuge - 1);
    EXPECT_EQ(stretchSample(-4294967295LL, kHuge, kHuge), -4294967295LL);
    EXPECT_EQ(stretchSample(4294967294LL, 3, kHuge), 6);
    EXPECT_EQ(stretchFirstShowing(kHuge - 1, kHuge, kHuge), kHuge - 1);
    EXPECT_EQ(stretchFirstShowing(-4294967295LL, kHuge, kHuge), -4294967295LL);
}

}  // namespace
}  // namespace velmora::gdi

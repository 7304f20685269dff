#include "segment/RecordedFlags.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace velmora {
namespace {

constexpr std::size_t kUnits = 5;

::testing::AssertionResult heldAre(const RecordedFlags& flags, const bool (&expected)[kUnits]) {
    for (std::size_t unit = 0; unit < kUnits; ++unit)
        if (flags.holds(unit) != expected[unit])
            return ::testing::AssertionFailure() << "unit " << unit << " held: " << flags.holds(unit);
    return ::testing::AssertionSuccess();
}

TEST(RecordedFlags, AssignHoldsEveryUnitOrNone) {
    RecordedFlags flags;
    flags.assign(kUnits, true);
    EXPECT_TRUE(heldAre(flags, {true, true, true, true, true}));
    flags.forget(2);
    EXPECT_TRUE(heldAre(flags, {true, true, false, true, true}));
    flags.forgetAll();
    EXPECT_TRUE(heldAre(flags, {false, false, false, false, false}));
    flags.hold(4);
    flags.assign(kUnits, false);
    EXPECT_TRUE(heldAre(flags, {false, false, false, false, false}));
    flags.holdAll();
    EXPECT_TRUE(heldAre(flags, {true, true, true, true, true}));
}

// A unit held under each stamp in turn and left alone longer than the stamps last: none comes
// back when its stamp does, after the stamps ran out and started again.
TEST(RecordedFlags, ForgetAllForgetsUnitsHeldUnderEveryEarlierStamp) {
    constexpr std::size_t kManyUnits = 300;
    RecordedFlags flags;
    flags.assign(kManyUnits, false);
    for (std::size_t record = 0; record < 3 * kManyUnits; ++record) {
        flags.forgetAll();
        for (std::size_t unit = 0; unit < kManyUnits; ++unit)
            ASSERT_FALSE(flags.holds(unit)) << "unit " << unit << " after record " << record;
        flags.hold(record % kManyUnits);
    }
}

}  // namespace
}  // namespace velmora

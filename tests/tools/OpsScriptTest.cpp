#include "tools/segment/OpsScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::tool {

void PrintTo(const Op& op, std::ostream* out) {
    *out << "{kind " << static_cast<int>(op.kind) << " count " << op.count << " on " << op.on << " x " << op.x << " y "
         << op.y << " button " << op.button << " radius " << op.radius << " pressure " << op.pressure << " line "
         << op.line << "}";
}

namespace {

Op evolve(std::int32_t count, std::int32_t line) { return {OpKind::Evolve, count, false, 0, 0, 0, 0, 0, line}; }
Op rest(std::int32_t line) { return {OpKind::Rest, 0, false, 0, 0, 0, 0, 0, line}; }
Op smoothing(bool on, std::int32_t line) { return {OpKind::Smoothing, 0, on, 0, 0, 0, 0, 0, line}; }
Op brush(OpKind kind, std::int32_t x, std::int32_t y, std::int32_t button, std::int32_t radius, std::int32_t line) {
    return {kind, 0, false, x, y, button, radius, 0, line};
}
Op boundary(std::int32_t x, std::int32_t y, std::int32_t radius, std::int32_t pressure, std::int32_t line) {
    return {OpKind::Boundary, 0, false, x, y, 0, radius, pressure, line};
}

struct GoodScript {
    const char* text;
    std::vector<Op> ops;
};

TEST(OpsScript, ParsesEveryCommandAtTheEndsOfItsRanges) {
    const std::vector<GoodScript> cases = {
        {"", {}},
        {"# only comments\n\n   \t\n   # indented comment\n", {}},
        {"rest", {rest(1)}},
        {"\n\nrest\n\nrest\n", {rest(3), rest(5)}},
        {"evolve 0\nevolve 2147483647\n", {evolve(0, 1), evolve(2147483647, 2)}},
        {"smoothing 1\nsmoothing 0\n", {smoothing(true, 1), smoothing(false, 2)}},
        {"hard -100000000 100000000 1 1000\nsoft 0 -0 0 0\n",
         {brush(OpKind::Hard, -100000000, 100000000, 1, 1000, 1), brush(OpKind::Soft, 0, 0, 0, 0, 2)}},
        {"boundary 3 4 0 1\nboundary -3 -4 1000 10", {boundary(3, 4, 0, 1, 1), boundary(-3, -4, 1000, 10, 2)}},
        {"  evolve\t\t007  \r\nhard 1 2 0 3\r\n", {evolve(7, 1), brush(OpKind::Hard, 1, 2, 0, 3, 2)}},
    };
    for (const GoodScript& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<Op> ops{rest(99)};
        std::string error;
        ASSERT_TRUE(parseOps(c.text, "ops.txt", ops, error)) << error;
        EXPECT_EQ(ops, c.ops);
    }
}

struct BadScript {
    const char* text;
    const char* error;
};

TEST(OpsScript, RefusesEveryOtherLineWithItsNumber) {
    const std::vector<BadScript> cases = {
        {"fly 1 2", "ops.txt:1: unknown command 'fly'"},
        {"Evolve 1", "ops.txt:1: unknown command 'Evolve'"},
        {"rest\n\n  # fine\nstop\n", "ops.txt:4: unknown command 'stop'"},
        {"rest 1", "ops.txt:1: 'rest' takes no values, got 1"},
        {"rest # late comment", "ops.txt:1: 'rest' takes no values, got 3"},
        {"evolve", "ops.txt:1: 'evolve' takes 1 value (K), got 0"},
        {"evolve 1 2", "ops.txt:1: 'evolve' takes 1 value (K), got 2"},
        {"hard 1 2 1", "ops.txt:1: 'hard' takes 4 values (X Y BUTTON R), got 3"},
        {"boundary 1 2 3 4 5", "ops.txt:1: 'boundary' takes 4 values (X Y R P), got 5"},
        {"evolve -1", "ops.txt:1: K '-1' is out of range 0 to 2147483647"},
        {"evolve 2147483648", "ops.txt:1: K '2147483648' is out of range 0 to 2147483647"},
        {"evolve 99999999999999999999999", "ops.txt:1: K '99999999999999999999999' is out of range"},
        {"evolve 1.5", "ops.txt:1: K '1.5' is not an integer"},
        {"evolve 0x10", "ops.txt:1: K '0x10' is not an integer"},
        {"evolve +3", "ops.txt:1: K '+3' is not an integer"},
        {"evolve -", "ops.txt:1: K '-' is not an integer"},
        {"smoothing 2", "ops.txt:1: the value '2' is out of range 0 to 1"},
        {"smoothing on", "ops.txt:1: the value 'on' is not an integer"},
        {"hard 100000001 0 1 1", "ops.txt:1: X '100000001' is out of range -100000000 to 100000000"},
        {"soft 0 -100000001 1 1", "ops.txt:1: Y '-100000001' is out of range"},
        {"soft 0 0 2 1", "ops.txt:1: BUTTON '2' is out of range 0 to 1"},
        {"hard 0 0 1 1001", "ops.txt:1: R '1001' is out of range 0 to 1000"},
        {"boundary 0 0 -1 1", "ops.txt:1: R '-1' is out of range 0 to 1000"},
        {"boundary 0 0 1 0", "ops.txt:1: P '0' is out of range 1 to 10"},
        {"boundary 0 0 1 11", "ops.txt:1: P '11' is out of range 1 to 10"},
        {"rest\x01", "ops.txt:1: unknown command 'rest\\x01'"},
        {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
         "ops.txt:1: unknown command 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...'"},
    };
    for (const BadScript& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<Op> ops{rest(99)};
        std::string error;
        EXPECT_FALSE(parseOps(c.text, "ops.txt", ops, error));
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(ops, std::vector<Op>{rest(99)}) << "a refused script leaves the list alone";
    }
}

}  // namespace
}  // namespace velmora::tool

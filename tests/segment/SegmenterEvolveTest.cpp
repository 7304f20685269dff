#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

// An object edge seed at (1, 1) and an open cell at (1, 2) of another colour.
struct Duel {
    std::array<std::uint8_t, 3> attacker, defender;
    double expected;
};

TEST(SegmenterEvolve, ForceFallsOffWithTheColourDistance) {
    const Duel duels[] = {
        {{10, 20, 30}, {10, 20, 30}, 1.0},
        {{0, 0, 0}, {255, 255, 255}, 0.0},
        {{255, 255, 255}, {0, 0, 0}, 0.0},
        {{100, 100, 100}, {100, 100, 110}, 1.0 - 100 * 5.126233499935922e-06},
        {{0, 0, 0}, {255, 0, 0}, 1.0 - 65025 * 5.126233499935922e-06},
    };
    for (const Duel& duel : duels) {
        Engine engine(4, 3);
        engine.setColour(1, 1, duel.attacker);
        engine.setColour(2, 1, duel.defender);
        engine.seed({"4444", "4044", "4444"});
        engine.listener.calls.clear();
        engine.segmenter.evolve();
        EXPECT_EQ(engine.strength(1, 2), duel.expected);
        if (duel.expected > 0.0) {
            EXPECT_EQ(engine.label(1, 2), 1);
            EXPECT_EQ(engine.listener.calls, (std::vector<Notification>{{1, 2, 1}}));
            EXPECT_EQ(engine.queuedCells(), (std::vector<CellPos>{{1, 2}}));
            EXPECT_EQ(engine.segmenter.positiveNeighbours(1, 1), 1);
        } else {
            EXPECT_TRUE(engine.listener.calls.empty());
            EXPECT_EQ(engine.segmenter.pendingCount(), 0);
        }
    }
}

TEST(SegmenterEvolve, FrontGrowsAcrossUniformColourUntilRest) {
    Engine engine(7, 3);
    engine.seed({"4444444", "4044414", "4444444"});
    engine.segmenter.evolve();
    EXPECT_EQ(engine.strength(1, 2), 1.0);
    EXPECT_EQ(engine.strength(1, 4), -1.0);
    EXPECT_EQ(engine.strength(1, 3), 0.0);
    EXPECT_EQ(engine.segmenter.pendingCount(), 2);
    engine.segmenter.evolve();
    // (1, 2) is processed first and takes the middle cell; the equal background attacker cannot.
    EXPECT_EQ(engine.strength(1, 3), 1.0);
    EXPECT_EQ(engine.label(1, 3), 1);
    engine.segmenter.evolve();
    EXPECT_EQ(engine.segmenter.pendingCount(), 0);
    engine.segmenter.evolve();
    EXPECT_EQ(engine.segmenter.pendingCount(), 0);
}

TEST(SegmenterEvolve, EqualMagnitudesStandOff) {
    // Black seeds at both ends, two red cells between: each side takes one red cell at the same
    // weakened strength, and neither can then take the other.
    Engine engine(6, 3);
    engine.setColour(1, 1, {0, 0, 0});
    engine.setColour(2, 1, {255, 0, 0});
    engine.setColour(3, 1, {255, 0, 0});
    engine.setColour(4, 1, {0, 0, 0});
    engine.seed({"444444", "404414", "444444"});
    const double weakened = 1.0 - 65025 * 5.126233499935922e-06;
    engine.segmenter.evolve();
    EXPECT_EQ(engine.strength(1, 2), weakened);
    EXPECT_EQ(engine.strength(1, 3), -weakened);
    engine.segmenter.evolve();
    EXPECT_EQ(engine.strength(1, 2), weakened);
    EXPECT_EQ(engine.strength(1, 3), -weakened);
    EXPECT_EQ(engine.segmenter.pendingCount(), 0);
}

TEST(SegmenterEvolve, NoEdgeSeedsMeansRest) {
    Engine engine(5, 5);
    engine.seed({"44444", "42224", "42434", "43334", "44444"});
    engine.listener.calls.clear();
    engine.segmenter.evolve();
    EXPECT_EQ(engine.segmenter.pendingCount(), 0);
    EXPECT_TRUE(engine.listener.calls.empty());
    EXPECT_EQ(engine.strength(2, 2), 0.0);
}

TEST(SegmenterEvolve, SurroundedCellWaitsTwiceThenFlipsUnderSmoothing) {
    Engine engine(5, 5);
    engine.seed({"44444", "43334", "43034", "43334", "44444"});
    engine.segmenter.setSmoothing(true);
    engine.listener.calls.clear();
    for (int wait : {2, 3}) {
        engine.segmenter.evolve();
        EXPECT_EQ(engine.queuedCells(), (std::vector<CellPos>{{2, 2}}));
        EXPECT_EQ(engine.segmenter.queued().rows[2][2], wait);
        EXPECT_EQ(engine.strength(2, 2), 1.0);
    }
    engine.segmenter.evolve();
    EXPECT_EQ(engine.strength(2, 2), -1.0);
    EXPECT_EQ(engine.label(2, 2), 0);
    EXPECT_EQ(engine.listener.calls, (std::vector<Notification>{{2, 2, 0}}));
    EXPECT_EQ(engine.segmenter.negativeNeighbours(1, 1), 3);
    EXPECT_EQ(engine.segmenter.positiveNeighbours(1, 1), 0);
    EXPECT_EQ(engine.segmenter.pendingCount(), 0);
}

TEST(SegmenterEvolve, WithoutSmoothingASurroundedSeedJustRests) {
    Engine engine(5, 5);
    engine.seed({"44444", "43334", "43034", "43334", "44444"});
    engine.segmenter.evolve();
    EXPECT_EQ(engine.strength(2, 2), 1.0);
    EXPECT_EQ(engine.segmenter.pendingCount(), 0);
}

TEST(SegmenterEvolve, FlipTakesTheWeakestEnemysMagnitude) {
    // The object edge seed at (2, 3) is surrounded by background; (2, 2) became weaker background
    // when the background edge seed at (2, 1) conquered it across a colour step.
    Engine engine(6, 5);
    engine.setColour(1, 2, {0, 0, 0});
    engine.setColour(2, 1, {0, 0, 0});
    engine.setColour(2, 2, {0, 0, 100});
    engine.seed({"444444", "433334", "414034", "433334", "444444"});
    engine.segmenter.setSmoothing(true);
    engine.segmenter.evolve();
    const double weak = -(1.0 - 10000 * 5.126233499935922e-06);
    ASSERT_EQ(engine.strength(2, 2), weak);
    engine.segmenter.evolve();
    engine.segmenter.evolve();
    EXPECT_EQ(engine.strength(2, 3), weak) << "flipped to the weakest enemy's magnitude";
}

}  // namespace
}  // namespace velmora::testing

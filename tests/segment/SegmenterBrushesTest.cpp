#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

constexpr double kBoundaryStrength = 1.1125369292536007e-307;

std::vector<std::string> uniformSeeds(std::int32_t width, std::int32_t height, char seed) {
    return std::vector<std::string>(static_cast<std::size_t>(height),
                                    std::string(static_cast<std::size_t>(width), seed));
}

TEST(SegmenterBrushes, HardBrushWritesFullStrengthAndQueuesCandidates) {
    Engine engine(7, 7);
    engine.seed({"4444444", "4333334", "4300034", "4300034", "4300034", "4333334", "4444444"});
    engine.segmenter.evolve();
    engine.listener.calls.clear();
    const std::int32_t fillBefore = engine.segmenter.fillCount();
    ASSERT_EQ(fillBefore, 0);
    // (1, 3) is background; making it object changes its neighbours' counts, and (2, 3),
    // whose object count becomes 6, is queued before the brushed cell itself.
    engine.segmenter.hardBrush(3, 1, 1, 0);
    EXPECT_EQ(engine.strength(1, 3), 1.0);
    EXPECT_EQ(engine.label(1, 3), 1);
    EXPECT_EQ(engine.listener.calls, (std::vector<Notification>{{1, 3, 1}}));
    EXPECT_EQ(engine.segmenter.positiveNeighbours(2, 3), 6);
    EXPECT_EQ(engine.segmenter.negativeNeighbours(2, 3), 2);
    EXPECT_EQ(engine.queuedCells(), (std::vector<CellPos>{{2, 3}, {1, 3}}));
}

TEST(SegmenterBrushes, HardBrushCoversADiscInsideTheFrameAndReportsEveryCell) {
    Engine engine(9, 9);
    engine.seed(uniformSeeds(9, 9, '3'));
    engine.listener.calls.clear();
    engine.segmenter.hardBrush(1, 1, 1, 2);  // radius 2: bound 6, clipped by the frame
    std::vector<Notification> expected;
    for (std::int32_t row = 1; row <= 3; ++row)
        for (std::int32_t column = 1; column <= 3; ++column)
            if ((row - 1) * (row - 1) + (column - 1) * (column - 1) <= 6)
                expected.push_back({row, column, 1});
    EXPECT_EQ(engine.listener.calls, expected);
    EXPECT_EQ(engine.strength(3, 3), -1.0);
    EXPECT_EQ(engine.strength(0, 0), -100.0);
    engine.listener.calls.clear();
    engine.segmenter.hardBrush(1, 1, 1, 2);
    EXPECT_EQ(engine.listener.calls, expected) << "covered cells are reported, changed or not";
}

TEST(SegmenterBrushes, SoftBrushNudgesWithoutLabels) {
    struct Case {
        double start;
        std::int32_t button;
        double expected;
        bool wakesNeighbours;
    };
    const Case cases[] = {
        {-1.0, 1, -1.0 + 0.0005, true}, {-1.0, 0, -1.0, false}, {1.0, 1, 1.0, false},
        {1.0, 0, 1.0 - 0.0005, true},   {0.0, 0, 1e-14, true},  {0.0, 1, 0.01, false},
    };
    for (const Case& c : cases) {
        Engine engine(5, 5);
        const char seed = c.start > 0 ? '2' : c.start < 0 ? '3' : '4';
        engine.seed(uniformSeeds(5, 5, seed));
        engine.listener.calls.clear();
        engine.segmenter.softBrush(2, 2, c.button, 0);
        EXPECT_EQ(engine.strength(2, 2), c.expected) << c.start << " button " << c.button;
        EXPECT_TRUE(engine.listener.calls.empty());
        EXPECT_EQ(engine.label(2, 2), c.start > 0 ? 1 : 0);
        if (c.wakesNeighbours) {
            // The second neighbour order, the cell itself not queued.
            EXPECT_EQ(engine.queuedCells(),
                      (std::vector<CellPos>{{3, 3}, {2, 3}, {1, 3}, {1, 2}, {3, 2}, {3, 1}, {2, 1}, {1, 1}}));
        } else {
            EXPECT_EQ(engine.queuedCells(), (std::vector<CellPos>{{2, 2}}));
        }
    }
}

TEST(SegmenterBrushes, SoftBrushSaturatesAtFullStrengthAndStopsShortOfZero) {
    Engine engine(5, 5);
    engine.seed(uniformSeeds(5, 5, '4'));
    for (int i = 0; i < 150; ++i)
        engine.segmenter.softBrush(2, 2, 1, 0);
    EXPECT_EQ(engine.strength(2, 2), 1.0);
    for (int i = 0; i < 2500; ++i)
        engine.segmenter.softBrush(2, 2, 0, 0);
    EXPECT_EQ(engine.strength(2, 2), 1e-14) << "weakened, never across zero";
    ColorImage mask;
    mask.create(5, 5, FormatBgr, Depth8, RowOrderTopDown);
    engine.segmenter.exportMask(mask);
    EXPECT_EQ(mask.rows[2][6], 255) << "a tiny positive strength is object";
    EXPECT_EQ(mask.rows[2][3], 0) << "strength 0 is not";
}

TEST(SegmenterBrushes, BoundaryBrushNeedsAClearMajority) {
    for (int objects : {5, 6}) {
        Engine engine(7, 7);
        std::vector<std::string> seeds = uniformSeeds(7, 7, '3');
        // The 3 x 3 window around (3, 3) holds `objects` object cells, not the centre.
        const std::pair<int, int> around[] = {{2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 4}, {4, 2}};
        for (int i = 0; i < objects; ++i)
            seeds[static_cast<std::size_t>(around[i].first)][static_cast<std::size_t>(around[i].second)] = '2';
        engine.seed(seeds);
        engine.listener.calls.clear();
        engine.segmenter.boundaryBrush(3, 3, 0, 1);
        if (objects == 6) {
            EXPECT_EQ(engine.strength(3, 3), kBoundaryStrength);
            EXPECT_EQ(engine.label(3, 3), 1);
            EXPECT_EQ(engine.listener.calls, (std::vector<Notification>{{3, 3, 1}}));
        } else {
            EXPECT_EQ(engine.strength(3, 3), -1.0);
            EXPECT_TRUE(engine.listener.calls.empty());
        }
        EXPECT_EQ(engine.segmenter.fillCount(), 0) << "the boundary brush queues nothing";
    }
}

TEST(SegmenterBrushes, BoundaryBrushNeverTouchesTheTwoOutermostRings) {
    Engine engine(9, 9);
    std::vector<std::string> seeds = uniformSeeds(9, 9, '2');
    for (std::size_t i : {1u, 2u, 3u, 7u})
        seeds[i][i] = '3';
    engine.seed(seeds);
    engine.segmenter.boundaryBrush(1, 1, 25, 1);
    EXPECT_EQ(engine.strength(1, 1), -1.0);
    EXPECT_EQ(engine.strength(7, 7), -1.0);
    // (2, 2) is inside the brush's reach, but its window is clipped to four cells.
    EXPECT_EQ(engine.strength(2, 2), -1.0);
    EXPECT_EQ(engine.strength(3, 3), kBoundaryStrength);
}

}  // namespace
}  // namespace velmora::testing

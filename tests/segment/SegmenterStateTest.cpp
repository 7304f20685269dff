#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace velmora::testing {
namespace {

TEST(SegmenterState, NewEngineDoesNothing) {
    Segmenter segmenter;
    EXPECT_EQ(segmenter.box().left, 2147483647);
    EXPECT_EQ(segmenter.box().bottom, -2147483647 - 1);
    segmenter.evolve();
    segmenter.hardBrush(0, 0, 1, 5);
    segmenter.softBrush(0, 0, 1, 5);
    segmenter.boundaryBrush(0, 0, 5, 1);
    EXPECT_EQ(segmenter.pendingCount(), 0);
    EXPECT_EQ(segmenter.fillCount(), 0);
}

TEST(SegmenterState, FrameCoversImagesTwoCellsWideOrLess) {
    for (auto [width, height] : {std::pair{1, 1}, std::pair{2, 9}, std::pair{9, 2}, std::pair{1, 7}}) {
        Engine engine(width, height);
        const CellBox box = engine.segmenter.box();
        EXPECT_TRUE(box.left > box.right || box.top > box.bottom) << width << "x" << height;
        engine.seed(std::vector<std::string>(static_cast<std::size_t>(height), std::string(width, '0')));
        EXPECT_EQ(engine.segmenter.fillCount(), 0);
        EXPECT_TRUE(engine.listener.calls.empty());
        engine.segmenter.evolve();
        EXPECT_EQ(engine.segmenter.pendingCount(), 0);
        for (std::int32_t y = 0; y < height; ++y)
            for (std::int32_t x = 0; x < width; ++x)
                EXPECT_EQ(engine.strength(y, x), -100.0);
    }
}

TEST(SegmenterState, EdgeSeedsAreQueuedInRowMajorOrderAndCounted) {
    Engine engine(5, 5);
    engine.seed({"44444", "40004", "40004", "40004", "44444"});
    std::vector<CellPos> expected;
    std::vector<Notification> told;
    for (std::int32_t row = 1; row <= 3; ++row) {
        for (std::int32_t column = 1; column <= 3; ++column) {
            expected.push_back({row, column});
            told.push_back({row, column, 1});
            EXPECT_EQ(engine.strength(row, column), 1.0);
            EXPECT_EQ(engine.label(row, column), 1);
        }
    }
    EXPECT_EQ(engine.queuedCells(), expected);
    EXPECT_EQ(engine.listener.calls, told);
    EXPECT_EQ(engine.segmenter.positiveNeighbours(2, 2), 8);
    EXPECT_EQ(engine.segmenter.positiveNeighbours(1, 1), 3);
    EXPECT_EQ(engine.segmenter.positiveNeighbours(0, 0), 1) << "frame cells are counted for, not counted";
    EXPECT_EQ(engine.segmenter.negativeNeighbours(2, 2), 0);
    EXPECT_EQ(engine.strength(0, 2), -100.0);
}

TEST(SegmenterState, SeedValuesSetStrengthLabelAndQueue) {
    Engine engine(7, 3);
    engine.seed({"4444444", "4012349", "4444444"});
    const double strengths[] = {1.0, -1.0, 1.0, -1.0, 0.0};
    const std::uint8_t labels[] = {1, 0, 1, 0, 0};
    for (std::int32_t column = 1; column <= 5; ++column) {
        EXPECT_EQ(engine.strength(1, column), strengths[column - 1]) << column;
        EXPECT_EQ(engine.label(1, column), labels[column - 1]) << column;
    }
    EXPECT_EQ(engine.queuedCells(), (std::vector<CellPos>{{1, 1}, {1, 2}}));
    EXPECT_EQ(engine.listener.calls, (std::vector<Notification>{{1, 1, 1}, {1, 2, 0}, {1, 3, 1}, {1, 4, 0}}));
    EXPECT_EQ(engine.segmenter.positiveNeighbours(1, 2), 2);
    EXPECT_EQ(engine.segmenter.negativeNeighbours(1, 2), 0);
    EXPECT_EQ(engine.segmenter.negativeNeighbours(1, 3), 2);
}

TEST(SegmenterState, SeedMapOfAnotherSizeOnlyClears) {
    Engine engine(5, 5);
    engine.seed({"00000", "00000", "00000", "00000", "00000"});
    engine.listener.calls.clear();
    ColorImage narrow;
    narrow.create(4, 5, FormatGray, Depth8, RowOrderTopDown);
    for (std::int32_t y = 0; y < 5; ++y)
        for (std::int32_t x = 0; x < 4; ++x)
            narrow.rows[y][x] = SeedObjectEdge;
    engine.segmenter.applySeeds(narrow);
    EXPECT_EQ(engine.segmenter.fillCount(), 0);
    EXPECT_TRUE(engine.listener.calls.empty());
    for (std::int32_t y = 1; y <= 3; ++y)
        for (std::int32_t x = 1; x <= 3; ++x) {
            EXPECT_EQ(engine.strength(y, x), 0.0);
            EXPECT_EQ(engine.label(y, x), 0);
            EXPECT_EQ(engine.segmenter.positiveNeighbours(y, x), 0);
        }
}

TEST(SegmenterState, InitializeAgainKeepsTheSizeAndClears) {
    Engine engine(6, 6);
    engine.seed({"444444", "401104", "401104", "444444", "444444", "444444"});
    engine.segmenter.evolve();
    const double* block = reinterpret_cast<const double*>(engine.segmenter.strength().block());
    engine.segmenter.initialize(&engine.image);
    EXPECT_EQ(reinterpret_cast<const double*>(engine.segmenter.strength().block()), block);
    EXPECT_EQ(engine.segmenter.fillCount(), 0);
    EXPECT_EQ(engine.strength(1, 1), 0.0);
    EXPECT_EQ(engine.label(1, 1), 0);
    const Grid& queued = engine.segmenter.queued();
    for (std::size_t i = 0; i < queued.blockBytes(); ++i)
        EXPECT_EQ(queued.block()[i], 0);
    EXPECT_EQ(engine.segmenter.box().left, 1);
    EXPECT_EQ(engine.segmenter.box().right, 4);
}

TEST(SegmenterState, ExportMaskIsWhiteExactlyWherePositive) {
    Engine engine(5, 4);
    engine.seed({"44444", "42314", "44444", "44444"});
    ColorImage out;
    out.create(5, 4, FormatBgr, Depth8, RowOrderTopDown);
    engine.segmenter.exportMask(out);
    for (std::int32_t y = 0; y < 4; ++y)
        for (std::int32_t x = 0; x < 5; ++x) {
            const std::uint8_t expected = (y == 1 && x == 1) ? 255 : 0;
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(out.rows[y][3 * x + i], expected) << x << "," << y;
        }
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// Tells nobody anything; with it set, the engine seeds row by row, as it tells.
class SilentListener : public ViewListener {
public:
    void invoke(std::intptr_t, std::intptr_t, std::intptr_t) override {}
};

// Seeds of a large map are laid in bands of rows on several threads when nobody is told of the
// labels; the state must be what the one pass that tells as it goes leaves. Drawn edge seeds are
// kept one in this many times, the others made fixed: with rare edges most runs of a tile's row
// hold none, which the bands skip.
class SeedingInBands : public ::testing::TestWithParam<std::uint32_t> {};

INSTANTIATE_TEST_SUITE_P(EdgeShares, SeedingInBands, ::testing::Values(1u, 3000u));

TEST_P(SeedingInBands, LeavesTheStateOfOnePass) {
    const std::uint32_t edgeKept = GetParam();
    constexpr std::int32_t kWide = 1400;
    constexpr std::int32_t kHigh = 1000;
    ColorImage image;
    image.create(kWide, kHigh, FormatBgr, Depth8, RowOrderTopDown);
    ColorImage seeds;
    seeds.create(kWide, kHigh, FormatGray, Depth8, RowOrderTopDown);
    for (std::int32_t y = 0; y < kHigh; ++y)
        for (std::int32_t x = 0; x < kWide; ++x) {
            const auto hash = static_cast<std::uint32_t>(x * 2654435761u ^ y * 40503u);
            image.rows[y][3 * x] = static_cast<std::uint8_t>(hash >> 8);
            image.rows[y][3 * x + 1] = static_cast<std::uint8_t>(hash >> 16);
            image.rows[y][3 * x + 2] = static_cast<std::uint8_t>(hash >> 24);
            auto seed = static_cast<std::uint8_t>((hash >> 5) % 5);
            if (seed <= SeedBackgroundEdge && (hash >> 11) % edgeKept != 0)
                seed = static_cast<std::uint8_t>(seed + 2);
            seeds.rows[y][x] = seed;
        }
    ColorImage inOrderLabels;
    ColorImage inBandsLabels;
    for (ColorImage* labels : {&inOrderLabels, &inBandsLabels})
        labels->create(kWide, kHigh, FormatGray, Depth8, RowOrderTopDown);
    SilentListener listener;
    Segmenter inOrder;
    Segmenter inBands;
    inOrder.setChangeListener(&listener);
    inOrder.setLabelRaster(&inOrderLabels);
    inBands.setLabelRaster(&inBandsLabels);
    for (Segmenter* engine : {&inOrder, &inBands}) {
        engine->initialize(&image);
        engine->applySeeds(seeds);
    }
    const auto sameBytes = [](const Grid& a, const Grid& b) {
        return std::memcmp(a.block(), b.block(), a.blockBytes()) == 0;
    };
    EXPECT_TRUE(sameBytes(inOrder.strength(), inBands.strength()));
    EXPECT_TRUE(sameBytes(inOrder.sideCounts(), inBands.sideCounts()));
    EXPECT_TRUE(sameBytes(inOrder.queued(), inBands.queued()));
    for (std::int32_t y = 0; y < kHigh; ++y)
        ASSERT_EQ(std::memcmp(inOrderLabels.rows[y], inBandsLabels.rows[y], kWide), 0) << "row " << y;
    ASSERT_EQ(inOrder.fillCount(), inBands.fillCount());
    for (std::int32_t i = 0; i < inOrder.fillCount(); ++i)
        ASSERT_EQ(inOrder.fillCell(i), inBands.fillCell(i)) << i;
    inOrder.evolve();
    inBands.evolve();
    EXPECT_TRUE(sameBytes(inOrder.strength(), inBands.strength()));
    EXPECT_EQ(inOrder.pendingCount(), inBands.pendingCount());
}

}  // namespace
}  // namespace velmora::testing

// A brush records the pieces it may change before it changes any, and then changes cells unchecked:
// its record must still hold every cell it changed, at the image's edges and the tiles' too.
#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <bit>

namespace velmora::testing {
namespace {

constexpr std::int32_t kWidth = 100;
constexpr std::int32_t kHeight = 40;

// Everything a brush writes, read cell by cell.
struct CellState {
    std::vector<std::uint64_t> strengths;
    std::vector<std::uint8_t> countsMarksLabels;
    std::vector<CellPos> queue;
    bool operator==(const CellState&) const = default;
};

CellState stateOf(const Engine& engine) {
    CellState state;
    for (std::int32_t row = 0; row < kHeight; ++row)
        for (std::int32_t column = 0; column < kWidth; ++column) {
            state.strengths.push_back(std::bit_cast<std::uint64_t>(engine.strength(row, column)));
            state.countsMarksLabels.insert(
                state.countsMarksLabels.end(),
                {engine.segmenter.positiveNeighbours(row, column), engine.segmenter.negativeNeighbours(row, column),
                 engine.segmenter.queuedAt(row, column), engine.label(row, column)});
        }
    state.queue = engine.queuedCells();
    return state;
}

enum class Brush { Hard, Soft, Boundary };

struct Dab {
    Brush brush;
    std::int32_t x;
    std::int32_t y;
    std::int32_t radius;
    // The button, or the boundary brush's pressure.
    std::int32_t setting;
};

void apply(Segmenter& engine, const Dab& dab) {
    switch (dab.brush) {
    case Brush::Hard: engine.hardBrush(dab.x, dab.y, dab.setting, dab.radius); break;
    case Brush::Soft: engine.softBrush(dab.x, dab.y, dab.setting, dab.radius); break;
    case Brush::Boundary: engine.boundaryBrush(dab.x, dab.y, dab.radius, dab.setting); break;
    }
}

class BrushRecord : public ::testing::TestWithParam<Dab> {};

// Object on the left, background on the right, a band between them partly decided, and lone seeds
// of the other side scattered over both for the boundary brush to flip; the tiles are 32 x 16
// cells, so that the dabs below sit on their corners and the image's.
TEST_P(BrushRecord, UndoingTheDabBringsBackEveryCellItChanged) {
    Engine engine(kWidth, kHeight);
    std::vector<std::string> seeds;
    for (std::int32_t row = 0; row < kHeight; ++row) {
        std::string line = std::string(45, '2') + std::string(20, '4') + std::string(kWidth - 65, '3');
        for (std::int32_t column = 0; column < kWidth; ++column)
            if (line[static_cast<std::size_t>(column)] != '4' && (row * 7 + column * 3) % 11 == 0)
                line[static_cast<std::size_t>(column)] = line[static_cast<std::size_t>(column)] == '2' ? '3' : '2';
        seeds.push_back(line);
    }
    engine.seed(seeds);
    for (int generation = 0; generation < 6; ++generation)
        engine.segmenter.evolve();
    const CellState before = stateOf(engine);

    EngineRecord record;
    engine.segmenter.recordInto(&record);
    apply(engine.segmenter, GetParam());
    engine.segmenter.recordInto(nullptr);
    ASSERT_NE(stateOf(engine), before) << "the dab changed nothing to take back";
    engine.segmenter.restore(record);
    EXPECT_EQ(stateOf(engine), before);
}

INSTANTIATE_TEST_SUITE_P(segmenter, BrushRecord,
                         ::testing::Values(Dab{Brush::Hard, 55, 15, 6, 1}, Dab{Brush::Hard, 63, 16, 1, 0},
                                           Dab{Brush::Hard, 1, 1, 3, 0}, Dab{Brush::Hard, 98, 38, 5, 1},
                                           Dab{Brush::Hard, 50, 20, 60, 0}, Dab{Brush::Hard, 64, 31, 0, 1},
                                           Dab{Brush::Soft, 55, 15, 6, 1}, Dab{Brush::Soft, 64, 16, 2, 0},
                                           Dab{Brush::Soft, 50, 20, 60, 1}, Dab{Brush::Boundary, 46, 15, 6, 3},
                                           Dab{Brush::Boundary, 3, 2, 4, 1}, Dab{Brush::Boundary, 50, 20, 60, 2}));

}  // namespace
}  // namespace velmora::testing

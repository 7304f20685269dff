// Random sessions played twice: once straight through, once with undo and redo at random points
// (and generations while undone, which redo throws away). Both must hold bit-identical state
// whenever the second has redone what it undid or done the undone action again, and undo must
// bring back the state from just before the action.

#include "RandomInputs.h"

#include "dialog/EditHistory.h"
#include "image/ColorImage.h"
#include "image/PixelLayout.h"
#include "segment/Segmenter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

using namespace differential;

struct EngineParts {
    using Record = EngineRecord;

    void record(EngineRecord* record) { engine->recordInto(record); }
    EngineRecord capture(const EngineRecord& record) const { return engine->capture(record); }
    void restore(const EngineRecord& record) { engine->restore(record); }
    static void merge(EngineRecord& into, EngineRecord&& later) { into.merge(std::move(later)); }
    static std::size_t bytes(const EngineRecord& record) { return record.bytes(); }

    Segmenter* engine = nullptr;
};

// Everything the engine's results depend on, read cell by cell so that no block is filled in.
struct EngineState {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t fillIndex = 0;
    std::int32_t pendingCount = 0;
    bool smoothing = false;
    CellBox box;
    std::vector<std::uint64_t> strengths;
    std::vector<std::uint32_t> countsAndMarks;
    // Whether the engine had been seeded on a label raster, whose labels follow.
    bool withLabels = false;
    std::vector<std::uint8_t> labels;
    std::vector<CellPos> queue;
};

EngineState stateOf(const Segmenter& engine, const Raster* labels) {
    EngineState state;
    state.width = engine.width();
    state.height = engine.height();
    state.fillIndex = engine.fillIndex();
    state.pendingCount = engine.pendingCount();
    state.smoothing = engine.smoothing();
    state.box = engine.box();
    for (std::int32_t row = 0; row < state.height; ++row)
        for (std::int32_t column = 0; column < state.width; ++column) {
            const double strength = engine.strengthAt(row, column);
            std::uint64_t bits = 0;
            std::memcpy(&bits, &strength, sizeof bits);
            state.strengths.push_back(bits);
            state.countsAndMarks.push_back(static_cast<std::uint32_t>(engine.positiveNeighbours(row, column)) |
                                           static_cast<std::uint32_t>(engine.negativeNeighbours(row, column)) << 8 |
                                           static_cast<std::uint32_t>(engine.queuedAt(row, column)) << 16);
        }
    state.withLabels = labels != nullptr;
    for (std::int32_t row = 0; labels != nullptr && row < labels->height; ++row)
        state.labels.insert(state.labels.end(), labels->rows[row], labels->rows[row] + labels->width);
    for (std::int32_t i = 0; i < engine.fillCount(); ++i)
        state.queue.push_back(engine.fillCell(i));
    return state;
}

std::string firstDifference(const EngineState& a, const EngineState& b) {
    std::ostringstream out;
    if (a.width != b.width || a.height != b.height)
        out << "size " << a.width << "x" << a.height << " vs " << b.width << "x" << b.height;
    else if (a.fillIndex != b.fillIndex || a.pendingCount != b.pendingCount || a.smoothing != b.smoothing)
        out << "fill index, pending count or smoothing";
    else if (a.box.left != b.box.left || a.box.top != b.box.top || a.box.right != b.box.right ||
             a.box.bottom != b.box.bottom)
        out << "box";
    else if (a.queue != b.queue)
        out << "queue of " << a.queue.size() << " vs " << b.queue.size();
    else if (a.withLabels && b.withLabels && a.labels != b.labels)
        out << "labels of " << a.labels.size() << " vs " << b.labels.size();
    for (std::size_t i = 0; out.str().empty() && i < a.strengths.size(); ++i)
        if (a.strengths[i] != b.strengths[i] || a.countsAndMarks[i] != b.countsAndMarks[i])
            out << "cell (row " << i / static_cast<std::size_t>(a.width) << ", column "
                << i % static_cast<std::size_t>(a.width) << "): strength bits " << std::hex << a.strengths[i] << " vs "
                << b.strengths[i] << ", counts and mark " << a.countsAndMarks[i] << " vs " << b.countsAndMarks[i]
                << std::dec;
    return out.str();
}

// One engine with its images and a label raster for each size it was seeded at; all stay alive
// because records keep pointing at them.
struct Side {
    Segmenter engine;
    std::map<std::pair<std::int32_t, std::int32_t>, std::unique_ptr<ColorImage>> labels;
    std::vector<std::unique_ptr<ColorImage>> images;

    Raster& labelsOfSize(std::int32_t width, std::int32_t height) {
        std::unique_ptr<ColorImage>& raster = labels[{width, height}];
        if (raster == nullptr)
            raster = makeImage(width, height, FormatGray);
        return *raster;
    }
    EngineState state() const {
        const auto found = labels.find({engine.width(), engine.height()});
        return stateOf(engine, found != labels.end() ? found->second.get() : nullptr);
    }
};

struct Operation {
    enum Kind { Seed, Hard, Soft, Boundary, Activate, Smoothing, Evolve } kind = Evolve;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> pixels;
    std::shared_ptr<SeedMap> seeds;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t stepX = 0;
    std::int32_t stepY = 0;
    std::int32_t dabs = 1;
    std::int32_t radius = 0;
    std::int32_t button = 1;
    std::int32_t pressure = 1;
    std::int32_t count = 1;
    bool on = false;

    // What the dialog makes one step of: a Segment or a stroke.
    bool isAction() const { return kind != Smoothing && kind != Evolve; }
};

void apply(const Operation& operation, Side& side) {
    Segmenter& engine = side.engine;
    std::int32_t x = operation.x;
    std::int32_t y = operation.y;
    switch (operation.kind) {
    case Operation::Seed:
        side.images.push_back(makeImage(operation.width, operation.height, FormatBgr));
        copyIn(*side.images.back(), operation.pixels, static_cast<std::size_t>(operation.width) * 3);
        engine.setLabelRaster(&side.labelsOfSize(operation.width, operation.height));
        engine.initialize(side.images.back().get());
        engine.applySeeds(*operation.seeds->raster);
        break;
    case Operation::Smoothing: engine.setSmoothing(operation.on); break;
    case Operation::Evolve:
        for (std::int32_t generation = 0; generation < operation.count; ++generation)
            engine.evolve();
        break;
    default:
        for (std::int32_t dab = 0; dab < operation.dabs; ++dab, x += operation.stepX, y += operation.stepY) {
            if (operation.kind == Operation::Hard)
                engine.hardBrush(x, y, operation.button, operation.radius);
            else if (operation.kind == Operation::Soft)
                engine.softBrush(x, y, operation.button, operation.radius);
            else if (operation.kind == Operation::Boundary)
                engine.boundaryBrush(x, y, operation.radius, operation.pressure);
            else
                engine.activateNeighbours(y, x);
        }
        break;
    }
}

class UndoSession {
public:
    UndoSession(std::uint32_t seed, std::int32_t width, std::int32_t height)
        : m_random(seed), m_width(width), m_height(height) {
        m_parts.engine = &m_undoing.engine;
    }

    ::testing::AssertionResult run() {
        if (auto result = play(seedOperation(false)); !result)
            return result;
        const std::int32_t steps = m_random.between(30, 90);
        for (std::int32_t step = 0; step < steps; ++step) {
            if (auto result = play(randomOperation()); !result)
                return result;
            if (m_random.chance(20))
                if (auto result = undoAndRedo(); !result)
                    return result;
            if (m_random.chance(8))
                if (auto result = undoAndDoAgain(); !result)
                    return result;
        }
        return play(evolve(m_random.between(10, 40)));
    }

private:
    Operation seedOperation(bool newSize) {
        if (newSize) {
            m_width = m_random.between(1, 64);
            m_height = m_random.between(1, 48);
        }
        Operation operation;
        operation.kind = Operation::Seed;
        operation.width = m_width;
        operation.height = m_height;
        operation.pixels = makePixels(m_random, m_width, m_height, static_cast<Palette>(m_random.between(0, 3)));
        operation.seeds = std::make_shared<SeedMap>(makeSeeds(m_random, m_width, m_height, false));
        return operation;
    }

    Operation evolve(std::int32_t count) {
        Operation operation;
        operation.count = count;
        return operation;
    }

    Operation randomOperation() {
        const std::int32_t pick = m_random.between(0, 99);
        if (pick < 5)
            return seedOperation(m_random.chance(40));
        if (pick < 40)
            return evolve(m_random.chance(60) ? 1 : m_random.between(2, 30));
        Operation operation;
        if (pick < 46) {
            operation.kind = Operation::Smoothing;
            operation.on = m_random.chance(55);
            return operation;
        }
        operation.kind = static_cast<Operation::Kind>(m_random.between(Operation::Hard, Operation::Activate));
        operation.x = m_random.between(-3, m_width + 2);
        operation.y = m_random.between(-3, m_height + 2);
        operation.dabs = m_random.chance(40) ? m_random.between(2, 12) : 1;
        operation.stepX = m_random.between(-1, 1);
        operation.stepY = m_random.between(-1, 1);
        operation.radius = m_random.chance(70) ? m_random.between(0, 6) : m_random.between(0, 25);
        operation.button = m_random.between(0, 1);
        operation.pressure = m_random.between(1, 10);
        return operation;
    }

    ::testing::AssertionResult play(const Operation& operation) {
        if (operation.isAction()) {
            m_history.beginAction();
            m_sinceAction.clear();
            m_before.push_back(m_undoing.state());
        }
        m_sinceAction.push_back(operation);
        m_trace += static_cast<char>('0' + operation.kind);
        apply(operation, m_straight);
        apply(operation, m_undoing);
        ++m_played;
        return same("after operation");
    }

    // Some steps back, generations at each, then forward again.
    ::testing::AssertionResult undoAndRedo() {
        const std::int32_t depth = m_random.between(1, 4);
        std::int32_t undone = 0;
        for (; undone < depth && m_history.canUndo(); ++undone) {
            m_history.undo();
            m_trace += 'u';
            const EngineState expected = m_before[m_before.size() - 1 - static_cast<std::size_t>(undone)];
            if (const std::string difference = firstDifference(m_undoing.state(), expected); !difference.empty())
                return failure("undo did not bring back the state before the action: " + difference);
            apply(evolve(m_random.between(0, 3)), m_undoing);
        }
        for (std::int32_t i = 0; i < undone; ++i) {
            m_history.redo();
            m_trace += 'r';
            if (i + 1 < undone)
                apply(evolve(m_random.between(0, 3)), m_undoing);
        }
        return same("after undo and redo");
    }

    // The last action undone and played again with what followed it.
    ::testing::AssertionResult undoAndDoAgain() {
        if (!m_history.canUndo() || m_sinceAction.empty() || !m_sinceAction.front().isAction())
            return ::testing::AssertionSuccess();
        m_history.undo();
        m_history.beginAction();
        m_trace += 'a';
        for (const Operation& operation : m_sinceAction)
            apply(operation, m_undoing);
        return same("after undo and the same action again");
    }

    ::testing::AssertionResult same(const char* when) {
        const std::string difference = firstDifference(m_undoing.state(), m_straight.state());
        if (difference.empty())
            return ::testing::AssertionSuccess();
        return failure(std::string(when) + ": " + difference);
    }

    ::testing::AssertionResult failure(const std::string& what) const {
        return ::testing::AssertionFailure() << "operation " << m_played << ", " << m_width << "x" << m_height << ": "
                                             << what << "; trace " << m_trace;
    }

    Random m_random;
    std::int32_t m_width;
    std::int32_t m_height;
    Side m_straight;
    Side m_undoing;
    EngineParts m_parts;
    EditHistory<EngineParts> m_history{m_parts, std::size_t{1} << 30};
    std::vector<EngineState> m_before;
    std::vector<Operation> m_sinceAction;
    std::int32_t m_played = 0;
    // Each operation's kind as a digit, and u, r, a for undo, redo and an action done again.
    std::string m_trace;
};

class UndoAgainstStraightSession : public ::testing::TestWithParam<SizeCase> {};

TEST_P(UndoAgainstStraightSession, UndoneAndRedoneSessionsMatchBitForBit) {
    const SizeCase size = GetParam();
    for (std::int32_t session = 0; session < size.sessions; ++session) {
        const auto seed = static_cast<std::uint32_t>(size.width * 7001 + size.height * 31 + session);
        UndoSession run(seed, size.width, size.height);
        ASSERT_TRUE(run.run()) << "session seed " << seed;
    }
}

// Tiny shapes, fronts inside one block, and maps of many blocks, one of them rows longer than a block.
const SizeCase kUndoSizes[] = {
    {1, 1, 20}, {3, 3, 40}, {8, 8, 60}, {31, 23, 60}, {64, 48, 40}, {203, 151, 8}, {700, 9, 8},
};

INSTANTIATE_TEST_SUITE_P(differential, UndoAgainstStraightSession, ::testing::ValuesIn(kUndoSizes),
                         [](const ::testing::TestParamInfo<SizeCase>& sizeInfo) {
                             std::ostringstream name;
                             name << sizeInfo.param.width << "x" << sizeInfo.param.height;
                             return name.str();
                         });

}  // namespace
}  // namespace velmora

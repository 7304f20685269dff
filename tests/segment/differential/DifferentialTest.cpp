// Drives the engine and the plain reference side by side through random editing sessions and
// demands bit-identical state after every single step.

#include "RandomInputs.h"
#include "ReferenceSegmenter.h"

#include "image/ColorImage.h"
#include "image/PixelLayout.h"
#include "image/ViewListener.h"
#include "segment/Marks.h"
#include "segment/Segmenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using namespace differential;
using reference::Notification;
using reference::ReferenceSegmenter;

class RecordingListener final : public ViewListener {
public:
    void invoke(std::intptr_t row, std::intptr_t column, std::intptr_t label) override {
        calls.push_back(Notification{static_cast<std::int32_t>(row), static_cast<std::int32_t>(column),
                                     static_cast<std::int32_t>(label)});
    }
    std::vector<Notification> calls;
};

template <typename... Parts>
std::string text(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

std::string describe(const reference::Cell& cell) { return text("(", cell.row, ", ", cell.column, ")"); }

std::string showCounts(std::uint16_t counts) { return text("positive ", counts & 0xFF, " negative ", counts >> 8); }

std::string exact(double value) {
    std::ostringstream out;
    out << std::hexfloat << value << " (" << std::defaultfloat;
    out.precision(17);
    out << value << ")";
    return out.str();
}

// One editing session: the same image, seeds and operations applied to both engines.
class Session {
public:
    Session(std::uint32_t seed, std::int32_t width, std::int32_t height) : m_random(seed) {
        m_width = width;
        m_height = height;
        m_fast.setChangeListener(&m_listener);
        m_fast.setLabelRaster(m_labels.get());
        m_faint = m_random.chance(20);
    }

    ::testing::AssertionResult run() {
        if (m_random.chance(25)) {
            // Before the first initialise nothing may change but the list index, which every
            // generation switches.
            for (std::int32_t step = m_random.between(1, 6); step > 0; --step)
                if (auto result = m_random.chance(50) ? randomEdit() : evolve(1); !result)
                    return result;
        }
        if (auto result = initialize(false); !result)
            return result;
        if (m_faint)
            if (auto result = toggleSmoothing(); !result)
                return result;
        if (auto result = seed(); !result)
            return result;
        // Some sessions mostly run the automaton, others mostly paint between generations.
        const std::int32_t editShare = m_random.between(15, 65);
        const std::int32_t steps = m_random.between(40, 160);
        for (std::int32_t step = 0; step < steps; ++step) {
            const std::int32_t pick = m_random.chance(editShare) ? -1 : m_random.between(0, 99);
            ::testing::AssertionResult result = ::testing::AssertionSuccess();
            if (pick < 0)
                result = randomEdit();
            else if (pick < 42)
                result = evolve(1);
            else if (pick < 66)
                result = evolve(m_random.between(2, 40));
            else if (pick < 78)
                result = toggleSmoothing();
            else if (pick < 86)
                result = seed();
            else if (pick < 90)
                result = initialize(m_random.chance(40));
            else if (pick < 97)
                result = plantFaintStrengths();
            else
                result = exportMask();
            if (!result)
                return result;
        }
        // Let the last edits play out.
        return evolve(m_random.between(20, 80));
    }

private:
    void log(const std::string& operation) {
        m_log.push_back(text(m_step++, ": ", operation));
        if (m_log.size() > 12)
            m_log.pop_front();
    }

    ::testing::AssertionResult failure(const std::string& what) const {
        std::ostringstream out;
        out << m_width << "x" << m_height << (m_faint ? ", faint seeds" : "") << ", smoothing "
            << m_reference.smoothing() << ", after steps:\n";
        for (const std::string& line : m_log)
            out << "  " << line << "\n";
        out << what;
        return ::testing::AssertionFailure() << out.str();
    }

    ::testing::AssertionResult initialize(bool newSize) {
        if (newSize) {
            m_width = m_random.between(1, 64);
            m_height = m_random.between(1, 48);
        }
        const auto palette = static_cast<Palette>(m_random.between(0, 3));
        const std::vector<std::uint8_t> pixels = makePixels(m_random, m_width, m_height, palette);
        m_images.push_back(makeImage(m_width, m_height, FormatBgr));
        copyIn(*m_images.back(), pixels, static_cast<std::size_t>(m_width) * 3);
        m_labels->create(m_width, m_height, FormatGray, Depth8, RowOrderTopDown);
        m_fast.initialize(m_images.back().get());
        m_reference.initialize(m_width, m_height, pixels);
        m_initialised = true;
        log(text("initialize ", m_width, "x", m_height, " palette ", static_cast<int>(palette)));
        return compare();
    }

    ::testing::AssertionResult seed() {
        const SeedMap seeds = makeSeeds(m_random, m_width, m_height, m_faint);
        m_fast.applySeeds(*seeds.raster);
        m_reference.applySeeds(seeds.raster->width, seeds.raster->height, seeds.packed);
        log(text("applySeeds ", seeds.raster->width, "x", seeds.raster->height));
        if (auto result = compare(); !result)
            return result;
        return evolve(m_random.between(1, 30));
    }

    ::testing::AssertionResult evolve(std::int32_t generations) {
        for (std::int32_t generation = 0; generation < generations; ++generation) {
            if (m_random.chance(5))
                if (auto result = toggleSmoothing(); !result)
                    return result;
            m_fast.evolve();
            m_reference.evolve();
            log("evolve");
            if (auto result = compare(); !result)
                return result;
        }
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult toggleSmoothing() {
        const bool on = m_faint || m_random.chance(55);
        m_fast.setSmoothing(on);
        m_reference.setSmoothing(on);
        log(text("setSmoothing ", on ? "on" : "off"));
        return compare();
    }

    std::int32_t position(std::int32_t extent) {
        if (m_random.chance(10))
            return m_random.between(-30, extent + 30);
        return m_random.between(-3, extent + 2);
    }

    std::int32_t radius() { return m_random.chance(70) ? m_random.between(0, 6) : m_random.between(0, 25); }

    std::int32_t button() {
        if (m_random.chance(5))
            return m_random.chance(50) ? 2 : -1;  // neither left nor right
        return m_random.between(0, 1);
    }

    // One brush dab, a short stroke of dabs or an activation, at random places.
    ::testing::AssertionResult randomEdit() {
        const std::int32_t tool = m_faint ? m_random.between(1, 2) : m_random.between(0, 3);
        std::int32_t x = position(m_width);
        std::int32_t y = position(m_height);
        const std::int32_t dabs = m_random.chance(25) ? m_random.between(2, 10) : 1;
        const std::int32_t stepX = m_random.between(-1, 1);
        const std::int32_t stepY = m_random.between(-1, 1);
        const std::int32_t r = radius();
        const std::int32_t b = button();
        const std::int32_t pressure = m_random.chance(60) ? m_random.between(1, 3) : m_random.between(1, 10);
        for (std::int32_t dab = 0; dab < dabs; ++dab, x += stepX, y += stepY) {
            switch (tool) {
            case 0:
                m_fast.hardBrush(x, y, b, r);
                m_reference.hardBrush(x, y, b, r);
                log(text("hardBrush(", x, ", ", y, ", button ", b, ", radius ", r, ")"));
                break;
            case 1:
                m_fast.softBrush(x, y, b, r);
                m_reference.softBrush(x, y, b, r);
                log(text("softBrush(", x, ", ", y, ", button ", b, ", radius ", r, ")"));
                break;
            case 2:
                m_fast.boundaryBrush(x, y, r, pressure);
                m_reference.boundaryBrush(x, y, r, pressure);
                log(text("boundaryBrush(", x, ", ", y, ", radius ", r, ", pressure ", pressure, ")"));
                break;
            default:
                m_fast.activateNeighbours(y, x);
                m_reference.activateNeighbours(y, x);
                log(text("activateNeighbours(row ", y, ", column ", x, ")"));
                break;
            }
            if (auto result = compare(); !result)
                return result;
        }
        return ::testing::AssertionSuccess();
    }

    // Magnitudes near the underflow limit, whose products vanish, arise only after long chains of
    // weak attacks. Plant them in both engines, around a queued cell so that they take part in the
    // next generations, keeping every sign so that the side counts stay true.
    // Now and then plant 0, as a soft brush does on a strength of exactly 0.0005: the counts then
    // drift, near the edge as far as queuing frame cells.
    ::testing::AssertionResult plantFaintStrengths() {
        if (m_width < 3 || m_height < 3)
            return ::testing::AssertionSuccess();
        reference::Cell centre{m_random.chance(50) ? 1 : m_height - 2, m_random.between(1, m_width - 2)};
        if (m_random.chance(50))
            centre = {m_random.between(1, m_height - 2), m_random.chance(50) ? 1 : m_width - 2};
        if (m_reference.fillCount() > 0 && m_random.chance(60))
            centre = m_reference.fillList()[static_cast<std::size_t>(m_random.between(0, m_reference.fillCount() - 1))];
        const bool zeros = m_random.chance(30);
        const std::int32_t reach = m_random.between(0, 5);
        const std::int32_t top = std::max(centre.row - reach, 1);
        const std::int32_t bottom = std::min(centre.row + reach, m_height - 2);
        const std::int32_t left = std::max(centre.column - reach, 1);
        const std::int32_t right = std::min(centre.column + reach, m_width - 2);
        for (std::int32_t y = top; y <= bottom; ++y) {
            for (std::int32_t x = left; x <= right; ++x) {
                const double old = m_reference.strengths()[cellIndex(m_width, y, x)];
                if (old == 0.0 || m_random.chance(30))
                    continue;
                double magnitude = 1.1125369292536007e-307;
                const std::int32_t kind = m_random.between(0, 3);
                if (zeros && m_random.chance(50))
                    magnitude = 0.0;
                else if (kind == 1)
                    magnitude = std::ldexp(m_random.real(0.5, 1.0), -m_random.between(480, 1070));
                else if (kind == 2)
                    magnitude = std::ldexp(m_random.real(0.5, 1.0), -m_random.between(1, 60));
                const double planted = old > 0.0 ? magnitude : -magnitude;
                m_fast.plantStrength(y, x, planted);
                m_reference.plantStrength(y, x, planted);
            }
        }
        log(text("plant faint strengths around ", describe(centre), " reach ", reach));
        return compare();
    }

    ::testing::AssertionResult exportMask() {
        auto mask = makeImage(m_width, m_height, FormatBgr);
        for (std::int32_t y = 0; y < mask->height; ++y)
            std::memset(mask->rows[y], 0x5A, static_cast<std::size_t>(m_width) * 3);
        m_fast.exportMask(*mask);
        log("exportMask");
        if (copyOut(*mask, static_cast<std::size_t>(m_width) * 3) != m_reference.exportMask())
            return failure("exportMask output differs");
        return compare();
    }

    ::testing::AssertionResult compare() {
        if (m_fast.fillCount() != m_reference.fillCount())
            return failure(text("fillCount ", m_fast.fillCount(), " vs reference ", m_reference.fillCount()));
        if (m_fast.fillIndex() != m_reference.fillIndex())
            return failure(text("fillIndex ", m_fast.fillIndex(), " vs reference ", m_reference.fillIndex()));
        if (m_fast.pendingCount() != m_reference.pendingCount())
            return failure(text("pendingCount ", m_fast.pendingCount(), " vs reference ", m_reference.pendingCount()));
        const CellBox box = m_fast.box();
        const reference::Box expectedBox = m_reference.box();
        if (box.left != expectedBox.left || box.top != expectedBox.top || box.right != expectedBox.right ||
            box.bottom != expectedBox.bottom)
            return failure(text("box (", box.left, ", ", box.top, ", ", box.right, ", ", box.bottom, ") vs reference (",
                                expectedBox.left, ", ", expectedBox.top, ", ", expectedBox.right, ", ",
                                expectedBox.bottom, ")"));
        const std::vector<Notification> expectedCalls = m_reference.takeNotifications();
        const std::vector<Notification> calls = std::move(m_listener.calls);
        m_listener.calls.clear();
        if (calls != expectedCalls) {
            std::size_t i = 0;
            while (i < calls.size() && i < expectedCalls.size() && calls[i] == expectedCalls[i])
                ++i;
            auto show = [](const std::vector<Notification>& list, std::size_t index) {
                if (index >= list.size())
                    return std::string("none");
                return text("(", list[index].row, ", ", list[index].column, ", ", list[index].label, ")");
            };
            return failure(text("notification ", i, " of ", calls.size(), " vs ", expectedCalls.size(), ": ",
                                show(calls, i), " vs reference ", show(expectedCalls, i)));
        }
        if (!m_initialised)
            return ::testing::AssertionSuccess();  // the maps hold nothing defined yet

        // Mostly through the per-cell reads, which leave the blocks the engine has not reached
        // unfilled, so that later steps run on a partly filled state; now and then through the
        // whole maps, which fill every block.
        const bool wholeMaps = m_step % 16 == 0;
        if (m_fast.width() != m_width || m_fast.height() != m_height)
            return failure("strength map size differs");
        const Grid* strengthMap = wholeMaps ? &m_fast.strength() : nullptr;
        const Grid* countsMap = wholeMaps ? &m_fast.sideCounts() : nullptr;
        const Grid* queuedMap = wholeMaps ? &m_fast.queued() : nullptr;
        for (std::int32_t y = 0; y < m_height; ++y) {
            const std::uint8_t* fastLabels = m_labels->rows[y];
            for (std::int32_t x = 0; x < m_width; ++x) {
                const std::size_t cell = cellIndex(m_width, y, x);
                auto where = [&] { return text(" at (row ", y, ", column ", x, ")"); };
                double strength = m_fast.strengthAt(y, x);
                auto counts =
                    static_cast<std::uint16_t>(m_fast.positiveNeighbours(y, x) | m_fast.negativeNeighbours(y, x) << 8);
                std::uint8_t queued = m_fast.queuedAt(y, x);
                if (wholeMaps) {
                    strength = reinterpret_cast<const double*>(strengthMap->rows[y])[x];
                    std::memcpy(&counts, countsMap->rows[y] + static_cast<std::size_t>(x) * 2, sizeof counts);
                    queued = queuedMap->rows[y][x];
                }
                const double expected = m_reference.strengths()[cell];
                if (std::memcmp(&strength, &expected, sizeof(double)) != 0)
                    return failure(text("strength", where(), ": ", exact(strength), " vs reference ", exact(expected)));
                if (fastLabels[x] != m_reference.labels()[cell])
                    return failure(text("label", where(), ": ", int{fastLabels[x]}, " vs reference ",
                                        int{m_reference.labels()[cell]}));
                if (counts != m_reference.sideCounts()[cell])
                    return failure(text("side counts", where(), ": ", showCounts(counts), " vs reference ",
                                        showCounts(m_reference.sideCounts()[cell])));
                if (queued != m_reference.queued()[cell])
                    return failure(
                        text("queued", where(), ": ", int{queued}, " vs reference ", int{m_reference.queued()[cell]}));
            }
        }
        for (std::int32_t i = 0; i < m_fast.fillCount(); ++i) {
            const CellPos entry = m_fast.fillCell(i);
            const reference::Cell& expected = m_reference.fillList()[static_cast<std::size_t>(i)];
            if (entry.row != expected.row || entry.column != expected.column)
                return failure(text("fill list entry ", i, ": ", describe({entry.row, entry.column}), " vs reference ",
                                    describe(expected)));
        }
        return ::testing::AssertionSuccess();
    }

    Random m_random;
    std::int32_t m_width;
    std::int32_t m_height;
    bool m_initialised = false;
    bool m_faint = false;
    RecordingListener m_listener;
    std::unique_ptr<ColorImage> m_labels = std::make_unique<ColorImage>();
    std::vector<std::unique_ptr<ColorImage>> m_images;
    Segmenter m_fast;
    ReferenceSegmenter m_reference;
    std::deque<std::string> m_log;
    std::int32_t m_step = 0;
};

class SegmenterAgainstReference : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SegmenterAgainstReference, RandomSessionsMatchBitForBit) {
    const SizeCase size = GetParam();
    for (std::int32_t session = 0; session < size.sessions; ++session) {
        const auto seed = static_cast<std::uint32_t>(size.width * 1000003 + size.height * 7919 + session);
        Session run(seed, size.width, size.height);
        ASSERT_TRUE(run.run()) << "session seed " << seed;
    }
}

// Degenerate shapes where the frame covers everything, thin interiors where every cell touches
// the frame, sizes large enough for fronts, smoothing and long strokes, one just over a tile of
// the engine's maps each way (32 x 16), one of whole tiles, and one whose maps span many tiles.
const SizeCase kSizes[] = {
    {1, 1, 40},    {1, 9, 40},    {9, 1, 40},    {2, 2, 40},    {2, 11, 40},   {11, 2, 40},    {3, 3, 120},
    {3, 14, 120},  {14, 3, 120},  {4, 4, 120},   {5, 5, 160},   {6, 4, 120},   {8, 8, 160},    {13, 7, 160},
    {17, 19, 160}, {31, 23, 120}, {33, 17, 120}, {48, 33, 100}, {64, 48, 100}, {203, 151, 12},
};

INSTANTIATE_TEST_SUITE_P(differential, SegmenterAgainstReference, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<SizeCase>& sizeInfo) {
                             return text(sizeInfo.param.width, "x", sizeInfo.param.height);
                         });

}  // namespace
}  // namespace velmora

#include "tools/segment/Run.h"

#include "image/PixelLayout.h"
#include "segment/Marks.h"

#include <chrono>
#include <cstdio>

namespace velmora::tool {

namespace {

constexpr std::uint64_t kRestLimit = 100000;

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace

std::string timingLine(const Timings& timings) {
    char line[256];
    std::snprintf(line, sizeof line, "timing: derive=%.3f initialize=%.3f seed=%.3f evolve=%.3f ops=%.3f total=%.3f",
                  timings.derive, timings.initialize, timings.seed, timings.evolve, timings.ops, timings.total);
    return line;
}

void SegmentRun::evolveOnce() {
    m_idleCalls = m_engine.fillCount() == 0 ? m_idleCalls + 1 : 0;
    m_engine.evolve();
    m_pending = m_engine.pendingCount();
    ++m_generations;
}

void SegmentRun::evolveMany(std::uint64_t count) {
    while (count > 0) {
        // After two generations in a row with nothing to process, both lists and all the marks
        // of the last processed cells are clear, and every further generation changes nothing but
        // which list is filled: an even number of them can be counted without running them.
        if (m_idleCalls >= 2 && m_engine.fillCount() == 0) {
            const std::uint64_t skipped = count - count % 2;
            m_generations += skipped;
            count -= skipped;
            if (count == 0)
                break;
        }
        evolveOnce();
        --count;
    }
}

void SegmentRun::rest() {
    evolveOnce();
    for (std::uint64_t calls = 1; m_engine.pendingCount() != 0 && calls < kRestLimit; ++calls)
        evolveOnce();
}

void SegmentRun::apply(const Op& op) {
    if (op.kind != OpKind::Evolve)
        m_idleCalls = 0;
    switch (op.kind) {
    case OpKind::Evolve: evolveMany(static_cast<std::uint64_t>(op.count)); break;
    case OpKind::Rest: rest(); break;
    case OpKind::Smoothing: m_engine.setSmoothing(op.on); break;
    case OpKind::Hard: m_engine.hardBrush(op.x, op.y, op.button, op.radius); break;
    case OpKind::Soft: m_engine.softBrush(op.x, op.y, op.button, op.radius); break;
    case OpKind::Boundary: m_engine.boundaryBrush(op.x, op.y, op.radius, op.pressure); break;
    }
}

bool SegmentRun::run(ColorImage& image, const ColorImage& marks, const std::vector<Op>& ops,
                     const RunSettings& settings) {
    // The seed map and label raster exist before Segment in the interactive filter too, so
    // creating them is not timed.
    m_seeds.create(image.width, image.height, FormatGray, Depth8, RowOrderTopDown);
    m_labels.create(image.width, image.height, FormatGray, Depth8, RowOrderTopDown);
    if (!m_seeds.valid || !m_labels.valid)
        return false;

    const Clock::time_point start = Clock::now();
    deriveSeeds(marks, m_seeds);
    const Clock::time_point derived = Clock::now();
    m_engine.setLabelRaster(&m_labels);
    m_engine.initialize(&image);
    const Clock::time_point initialized = Clock::now();
    // The engine falls back to a 1 x 1 state when its maps cannot be had.
    if (m_engine.width() != image.width || m_engine.height() != image.height)
        return false;
    m_engine.applySeeds(m_seeds);
    m_engine.setSmoothing(settings.smoothing);
    const Clock::time_point seeded = Clock::now();

    evolveOnce();
    for (std::uint64_t calls = 1; m_engine.pendingCount() != 0 && calls < settings.maxGenerations; ++calls)
        evolveOnce();
    const Clock::time_point evolved = Clock::now();

    for (const Op& op : ops)
        apply(op);
    const Clock::time_point end = Clock::now();

    m_timings.derive = millisecondsBetween(start, derived);
    m_timings.initialize = millisecondsBetween(derived, initialized);
    m_timings.seed = millisecondsBetween(initialized, seeded);
    m_timings.evolve = millisecondsBetween(seeded, evolved);
    m_timings.ops = millisecondsBetween(evolved, end);
    m_timings.total = millisecondsBetween(start, end);
    return true;
}

}  // namespace velmora::tool

#pragma once

#include "image/ColorImage.h"
#include "segment/Segmenter.h"
#include "tools/segment/OpsScript.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::tool {

// Milliseconds of each phase; file reading and writing belong to none of them.
struct Timings {
    double derive = 0;
    double initialize = 0;
    double seed = 0;
    double evolve = 0;
    double ops = 0;
    double total = 0;
};

// "timing: derive=D initialize=I seed=S evolve=E ops=O total=T"
std::string timingLine(const Timings& timings);

struct RunSettings {
    bool smoothing = false;
    std::uint64_t maxGenerations = 100000;
};

// The engine driven from the marks and the ops script. Keeps the engine and its label raster
// for the outputs.
class SegmentRun {
public:
    // Seeds from the marks, initialises and seeds the engine, evolves until rest or the limit,
    // then applies the ops in order. False only when memory for the engine's state cannot be had.
    bool run(ColorImage& image, const ColorImage& marks, const std::vector<Op>& ops, const RunSettings& settings);

    const Segmenter& engine() const { return m_engine; }
    const ColorImage& labels() const { return m_labels; }
    std::uint64_t generations() const { return m_generations; }
    std::int32_t pending() const { return m_pending; }
    const Timings& timings() const { return m_timings; }

private:
    void evolveOnce();
    void evolveMany(std::uint64_t count);
    void rest();
    void apply(const Op& op);

    Segmenter m_engine;
    ColorImage m_seeds;
    ColorImage m_labels;
    std::uint64_t m_generations = 0;
    std::int32_t m_pending = 0;
    std::uint64_t m_idleCalls = 0;  // consecutive generations that had nothing to process
    Timings m_timings;
};

}  // namespace velmora::tool

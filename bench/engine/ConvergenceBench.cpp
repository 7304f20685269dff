// From the user's marks to an engine at rest, phase by phase, as the Segment command runs it.
#include "bench/engine/BenchFixtures.h"
#include "bench/engine/Registration.h"

#include "segment/Marks.h"

namespace velmora::bench {

namespace {

struct PhaseTotals {
    double derive = 0.0;
    double initialize = 0.0;
    double seed = 0.0;
    double evolve = 0.0;
    double generations = 0.0;
};

void reportPhases(benchmark::State& state, const PhaseTotals& totals, bool withEvolve) {
    auto average = [](double value) { return benchmark::Counter(value, benchmark::Counter::kAvgIterations); };
    state.counters["derive_ms"] = average(1e3 * totals.derive);
    state.counters["initialize_ms"] = average(1e3 * totals.initialize);
    state.counters["seed_ms"] = average(1e3 * totals.seed);
    if (withEvolve) {
        state.counters["evolve_ms"] = average(1e3 * totals.evolve);
        state.counters["generations"] = average(totals.generations);
    }
}

// The Segment command's steps before the first generation, timed one by one into `totals`; returns
// their sum.
double deriveInitializeSeed(Segmenter& engine, SceneCase& scene, PhaseTotals& totals) {
    Stopwatch watch;
    deriveSeeds(scene.markMap, scene.seedMap);
    const double derive = watch.lap();
    engine.setLabelRaster(&scene.labels);
    engine.initialize(&scene.image);
    const double initialize = watch.lap();
    engine.applySeeds(scene.seedMap);
    const double seed = watch.lap();
    totals.derive += derive;
    totals.initialize += initialize;
    totals.seed += seed;
    return derive + initialize + seed;
}

// A new engine every iteration, as in the command-line tool: initialising includes obtaining the
// maps' memory. The engine is destroyed outside the timing.
void marksToRest(benchmark::State& state) {
    const Size size{static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1))};
    const bool smoothing = state.range(2) != 0;
    SceneCase& scene = sceneCase(size);
    PhaseTotals totals;
    for (auto _ : state) {
        auto engine = std::make_unique<Segmenter>();
        const double seeding = deriveInitializeSeed(*engine, scene, totals);
        Stopwatch watch;
        engine->setSmoothing(smoothing);
        totals.generations += evolveToRest(*engine);
        const double evolve = watch.lap();
        state.SetIterationTime(seeding + evolve);
        totals.evolve += evolve;
    }
    reportPhases(state, totals, true);
    state.counters["label_error_pct"] = labelErrorPercent(scene);
}

// The three steps before the first generation; with `reuse`, on an engine that was initialised on
// the image before, as a second Segment command in the dialog finds it.
void seedPhases(benchmark::State& state) {
    const Size size{static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1))};
    const bool reuse = state.range(2) != 0;
    SceneCase& scene = sceneCase(size);
    auto engine = std::make_unique<Segmenter>();
    if (reuse) {
        engine->setLabelRaster(&scene.labels);
        engine->initialize(&scene.image);
    }
    PhaseTotals totals;
    for (auto _ : state) {
        if (!reuse)
            engine = std::make_unique<Segmenter>();
        state.SetIterationTime(deriveInitializeSeed(*engine, scene, totals));
    }
    reportPhases(state, totals, false);
}

}  // namespace

void registerConvergenceBenchmarks() {
    for (const Size size : {kOneMegapixel, kTwelveMegapixels}) {
        const bool large = size.width == kTwelveMegapixels.width;
        for (int smoothing = 0; smoothing <= 1; ++smoothing) {
            auto* run = benchmark::RegisterBenchmark("MarksToRest", marksToRest)
                            ->Args({size.width, size.height, smoothing})
                            ->ArgNames({"width", "height", "smoothing"})
                            ->UseManualTime()
                            ->Unit(benchmark::kMillisecond);
            if (large)
                run->Iterations(3);
        }
    }
    for (int reuse = 0; reuse <= 1; ++reuse)
        benchmark::RegisterBenchmark("DeriveInitializeSeed", seedPhases)
            ->Args({kTwelveMegapixels.width, kTwelveMegapixels.height, reuse})
            ->ArgNames({"width", "height", "reuse"})
            ->UseManualTime()
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
}

}  // namespace velmora::bench

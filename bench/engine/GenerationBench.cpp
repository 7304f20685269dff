// One generation's cost against the image size: the same front, and no front at all.
#include "bench/engine/BenchFixtures.h"
#include "bench/engine/Registration.h"

namespace velmora::bench {

namespace {

constexpr Size kFrontSizes[] = {kOneMegapixel, kSixMegapixels, kTwentyFourMegapixels};
// Each iteration also lets the untimed rest of the tile's band converge; a fixed count keeps the
// run short.
constexpr benchmark::IterationCount kFrontIterations = 1000;

// Times the first generation of one untouched tile's band: the tile's edge seeds attack the
// highlighted cells beside them. The tile then converges outside the timing, so that nothing of
// it is left queued for the next iteration.
void generationSameFront(benchmark::State& state) {
    const Size size{static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1))};
    const bool smoothing = state.range(2) != 0;
    const bool warm = state.range(3) != 0;
    TiledFront& front = tiledFront(size);
    Segmenter& engine = front.engine();
    engine.setSmoothing(smoothing);
    front.reseed();
    double queuedAfter = 0.0;
    for (auto _ : state) {
        front.activateNextTile(warm);
        Stopwatch watch;
        engine.evolve();
        state.SetIterationTime(watch.lap());
        queuedAfter += engine.pendingCount();
        evolveToRest(engine);
    }
    state.counters["front_cells"] = front.frontCells();
    state.counters["queued_after"] = benchmark::Counter(queuedAfter, benchmark::Counter::kAvgIterations);
    state.counters["megapixels"] = static_cast<double>(size.width) * size.height / 1e6;
}

void registerFront(Size size, int smoothing, int warm) {
    benchmark::RegisterBenchmark("GenerationSameFront", generationSameFront)
        ->Args({size.width, size.height, smoothing, warm})
        ->ArgNames({"width", "height", "smoothing", "warm"})
        ->UseManualTime()
        ->Iterations(kFrontIterations)
        ->Unit(benchmark::kMicrosecond);
}

// Nothing queued: what every timer tick of an engine at rest costs.
void idleGeneration(benchmark::State& state) {
    const Size size{static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1))};
    TiledFront& front = tiledFront(size);
    Segmenter& engine = front.engine();
    engine.setSmoothing(state.range(2) != 0);
    front.reseed();
    for (auto _ : state)
        engine.evolve();
    if (engine.pendingCount() != 0)
        state.SkipWithError("the engine was not at rest");
    state.counters["megapixels"] = static_cast<double>(size.width) * size.height / 1e6;
}

void registerIdle(Size size, int smoothing) {
    benchmark::RegisterBenchmark("IdleGeneration", idleGeneration)
        ->Args({size.width, size.height, smoothing})
        ->ArgNames({"width", "height", "smoothing"})
        ->Unit(benchmark::kNanosecond);
}

}  // namespace

// Grouped by size, so that each tiled image is built once.
void registerGenerationBenchmarks() {
    for (const Size size : kFrontSizes) {
        registerFront(size, 0, 1);
        registerFront(size, 1, 1);
        registerFront(size, 0, 0);
        if (size.width == kOneMegapixel.width || size.width == kTwentyFourMegapixels.width) {
            registerIdle(size, 0);
            registerIdle(size, 1);
        }
    }
}

}  // namespace velmora::bench

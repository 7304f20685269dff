// The engine's memory per pixel: its maps and cell lists, as the visible grids and lists report
// them, and as the heap sees the whole engine.
#include "bench/engine/BenchFixtures.h"
#include "bench/engine/Registration.h"

#include "segment/Marks.h"

#include <malloc.h>

namespace velmora::bench {

namespace {

std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double gridBytes(const Grid& grid) { return static_cast<double>(grid.rowBytes()) * static_cast<double>(grid.height); }

void engineBytesPerPixel(benchmark::State& state) {
    const Size size{static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1))};
    SceneCase& scene = sceneCase(size);
    const double pixels = static_cast<double>(size.width) * static_cast<double>(size.height);
    double visible = 0.0;
    double heap = 0.0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        auto engine = std::make_unique<Segmenter>();
        deriveSeeds(scene.markMap, scene.seedMap);
        engine->setLabelRaster(&scene.labels);
        engine->initialize(&scene.image);
        engine->applySeeds(scene.seedMap);
        // Smoothing generations use the snapshot maps.
        engine->setSmoothing(true);
        engine->evolve();
        heap = static_cast<double>(heapInUse() - before);
        visible = gridBytes(engine->strength()) + gridBytes(engine->queued()) + gridBytes(engine->sideCounts()) +
                  static_cast<double>(engine->cellListBytes());
    }
    state.counters["visible_bytes_per_pixel"] = visible / pixels;
    // The rest of the heap is the two snapshot maps and the seeding's class of every cell, which
    // have no accessor. Sanitizer allocators keep no such statistics.
    if (heap < visible) {
        state.SetLabel("no heap statistics from this allocator");
        return;
    }
    state.counters["bytes_per_pixel"] = heap / pixels;
    state.counters["hidden_bytes_per_pixel"] = (heap - visible) / pixels;
}

}  // namespace

void registerMemoryReport() {
    for (const Size size : {kOneMegapixel, kTwelveMegapixels})
        benchmark::RegisterBenchmark("EngineBytesPerPixel", engineBytesPerPixel)
            ->Args({size.width, size.height})
            ->ArgNames({"width", "height"})
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
}

}  // namespace velmora::bench

// The preview's compositions at 12 megapixels, on the photo-like scene with its marks and its
// true object as the labels.
#include "bench/scene/Scene.h"
#include "dialog/PreviewComposer.h"
#include "image/PixelLayout.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace velmora::bench {

namespace {

constexpr std::int32_t kWidth = 4240;
constexpr std::int32_t kHeight = 2832;

struct PreviewCase {
    ColorImage source;
    ColorImage marks;
    ColorImage labels;
    ColorImage target;

    PreviewCase() {
        const scene::Scene picture = scene::makeScene(kWidth, kHeight, 1);
        if (!scene::loadColorImage(picture, source) || !scene::loadMarkMap(picture, marks) ||
            !scene::loadTruthMask(picture, labels))
            std::abort();
        target.create(kWidth, kHeight, FormatBgr, Depth8, RowOrderTopDown);
    }
};

PreviewCase& previewCase() {
    static PreviewCase instance;
    return instance;
}

enum Background { Adaptive, RedMask };

void composeExtracted(benchmark::State& state) {
    PreviewCase& data = previewCase();
    PreviewComposer composer;
    if (state.range(0) == RedMask)
        composer.setSolidBackground(gdi::rgb(255, 0, 0));
    for (auto _ : state)
        composer.composeExtracted(data.source, data.marks, data.labels, data.target);
    state.counters["megapixels"] = kWidth * kHeight / 1e6;
}

void composeMarked(benchmark::State& state) {
    PreviewCase& data = previewCase();
    const PreviewComposer composer;
    for (auto _ : state)
        composer.composeMarked(data.source, data.marks, data.target);
}

BENCHMARK(composeExtracted)->ArgName("background")->Arg(Adaptive)->Arg(RedMask)->Unit(benchmark::kMillisecond);
BENCHMARK(composeMarked)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace velmora::bench

BENCHMARK_MAIN();

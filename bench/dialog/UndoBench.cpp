// Ctrl+Z after one radius-25 stroke along the true outline of the 12-megapixel scene, and Ctrl+Y
// after it, each until the keys and everything they caused have been handled (the repaint they
// ask for included): the highlighter's before Segment, the hard brush's on the resting engine.
#include "bench/dialog/UndoBench.h"

#include "bench/dialog/DialogDriver.h"
#include "bench/dialog/DialogMarking.h"
#include "resources/ControlIds.h"

#include <benchmark/benchmark.h>

#include <string>

namespace velmora::bench {

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kStrokeIterations = 16;
constexpr int kStrokeRepetitions = 5;
// Ring points per stroke; each run's strokes share the outline between them.
constexpr std::size_t kStrokePoints = 10;

double timedPlay(DialogDriver& driver, const char* line) {
    const BenchClock::time_point start = BenchClock::now();
    driver.play(line);
    return Milliseconds(BenchClock::now() - start).count();
}

void undoRedo(benchmark::State& state, int tool) {
    const BenchScene& scene = BenchScene::instance();
    ColorImage image;
    image.copyFrom(scene.image);
    double undo = 0;
    double redo = 0;
    double stepBytes = 0;
    runInDialog(ProbeApp::instance(), image, [&](ExtractDialog& dialog) {
        DialogDriver driver(ProbeApp::instance());
        if (tool == res::kIdHighlighter) {
            paintBand(driver, scene);
        } else {
            markObject(driver, scene);
            segmentToRest(driver);
        }
        driver.play("click " + std::to_string(tool));
        const std::size_t pointStep = scene.ring.size() / (kStrokeIterations * kStrokePoints);
        if (pointStep == 0)
            fail("the outline is too short for the strokes");
        std::size_t next = 0;
        for (auto _ : state) {
            std::vector<ui::Point> stroke;
            for (std::size_t i = 0; i < kStrokePoints; ++i, next += pointStep)
                stroke.push_back(viewPointOf(driver, scene.ring[next]));
            driver.strokeView(stroke);
            // One script, so that the rest waited for is one after this stroke.
            driver.play(tool != res::kIdHighlighter ? "wait 0\nwait rest" : "wait 0");
            const double undone = timedPlay(driver, "undo");
            if (!dialog.canRedo())
                fail("undo had nothing to undo");
            stepBytes += static_cast<double>(dialog.redoStepBytes());
            const double redone = timedPlay(driver, "redo");
            state.SetIterationTime(undone / 1e3);
            undo += undone;
            redo += redone;
        }
    });
    state.counters["undo_ms"] = benchmark::Counter(undo, benchmark::Counter::kAvgIterations);
    state.counters["redo_ms"] = benchmark::Counter(redo, benchmark::Counter::kAvgIterations);
    state.counters["step_kb"] = benchmark::Counter(stepBytes / 1024, benchmark::Counter::kAvgIterations);
}

}  // namespace

void registerUndoBenchmarks() {
    for (const auto& [name, tool] : {std::pair{"UndoRedoStroke/highlighter/radius:25", res::kIdHighlighter},
                                     std::pair{"UndoRedoStroke/hardBrush/radius:25", res::kIdHardBrush}})
        benchmark::RegisterBenchmark(name, undoRedo, tool)
            ->UseManualTime()
            ->Iterations(kStrokeIterations)
            ->Repetitions(kStrokeRepetitions)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
}

}  // namespace velmora::bench

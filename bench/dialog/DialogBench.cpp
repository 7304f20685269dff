// The editing dialog itself, driven headless through the toolkit's input on the 12-megapixel
// photo-like scene: Segment until the dialog is idle again, and one radius-25 dab of each tool.
#include "bench/dialog/DialogDriver.h"
#include "bench/dialog/DialogMarking.h"
#include "automation/ViewPoints.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

namespace velmora::bench {

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kShowChecks[] = {ExtractDialog::kShowHighlightCheck, ExtractDialog::kShowFillCheck};

ProbeApp& probeApp() {
    static ProbeApp app;
    return app;
}

bool isShowCheckClick(const ProbeApp::Stamp& stamp) {
    return stamp.message == ui::WM_COMMAND && ui::hiWord(stamp.wParam) == ui::BN_CLICKED &&
           std::find(std::begin(kShowChecks), std::end(kShowChecks), ui::loWord(stamp.wParam)) != std::end(kShowChecks);
}

bool isGenerationTick(const ProbeApp::Stamp& stamp) {
    return stamp.message == ui::WM_TIMER && stamp.wParam == ExtractDialog::kGenerationTimer;
}

// What one Segment click took, in milliseconds from the press.
struct SegmentTimes {
    double idle = 0;      // every posted message handled: the queue holds only the timer
    double handler = 0;   // the click's own handler, up to the first posted check-box click
    double firstTick = 0; // the first generation tick, after the toolkit's paints
    int checkClicks = 0;
};

SegmentTimes timeSegmentClick(DialogDriver& driver) {
    ProbeApp& app = driver.app();
    driver.hoverControl(ExtractDialog::kSegmentButton);
    app.watch();
    const BenchClock::time_point start = BenchClock::now();
    driver.postControlClick(ExtractDialog::kSegmentButton);
    driver.deliverUntilMarker();
    driver.deliverUntilTick();
    SegmentTimes times;
    times.idle = Milliseconds(app.markerTime() - start).count();
    bool tickSeen = false;
    for (const ProbeApp::Stamp& stamp : app.seen()) {
        const double at = Milliseconds(stamp.at - start).count();
        if (isShowCheckClick(stamp) && ++times.checkClicks == 1)
            times.handler = at;
        if (isGenerationTick(stamp) && !tickSeen) {
            tickSeen = true;
            times.firstTick = at;
            if (stamp.at < app.markerTime())
                fail("a generation tick ran before the posted clicks");
        }
    }
    return times;
}

// reuse:0 is the run's first Segment, on a new engine; reuse:1 a second Segment in the same run.
void segmentToIdle(benchmark::State& state) {
    const BenchScene& scene = BenchScene::instance();
    ColorImage image;
    image.copyFrom(scene.image);
    const bool reuse = state.range(0) != 0;
    SegmentTimes sum;
    for (auto _ : state) {
        runInDialog(probeApp(), image, [&](ExtractDialog&) {
            DialogDriver driver(probeApp());
            markObject(driver, scene);
            if (reuse) {
                segmentToRest(driver);
                markAgain(driver, scene);
            }
            const SegmentTimes times = timeSegmentClick(driver);
            if (times.checkClicks != 4)
                fail("Segment posted " + std::to_string(times.checkClicks) + " check-box clicks, not 4");
            state.SetIterationTime(times.idle / 1e3);
            sum.idle += times.idle;
            sum.handler += times.handler;
            sum.firstTick += times.firstTick;
        });
    }
    state.counters["handler_ms"] = benchmark::Counter(sum.handler, benchmark::Counter::kAvgIterations);
    state.counters["posted_ms"] = benchmark::Counter(sum.idle - sum.handler, benchmark::Counter::kAvgIterations);
    state.counters["first_tick_ms"] = benchmark::Counter(sum.firstTick, benchmark::Counter::kAvgIterations);
}

enum DabTool { Highlighter = 1062, HardBrush = 1065, SoftBrush = 1066, BoundaryBrush = 1067 };

// One press and release of the left button on the outline, until every message it caused has
// been handled: the dab, its pixel updates of the shown image, and whatever it posted. The paint
// that shows the result is timed apart, as paint_ms. Every dab lands on pixels no earlier dab
// touched; one that a generation tick interrupts is done again on the next spot.
void dab(benchmark::State& state) {
    const BenchScene& scene = BenchScene::instance();
    ColorImage image;
    image.copyFrom(scene.image);
    const auto tool = static_cast<int>(state.range(0));
    double paint = 0;
    runInDialog(probeApp(), image, [&](ExtractDialog& dialog) {
        DialogDriver driver(probeApp());
        markObject(driver, scene);
        if (tool != Highlighter)
            segmentToRest(driver);
        driver.play("click " + std::to_string(tool));
        ui::Window* view = automation::findImageView(dialog);
        if (view == nullptr)
            fail("the dialog shows no image view");
        std::size_t next = 0;
        for (auto _ : state) {
            for (;;) {
                if (next == scene.spots.size())
                    fail("the outline has too few spots for the dabs");
                const ui::Point client = viewPointOf(driver, scene.spots[next++]);
                driver.hoverView(client);
                view->updateWindow();
                driver.app().watch();
                const BenchClock::time_point start = BenchClock::now();
                driver.postViewClick(client);
                driver.deliverUntilMarker();
                const BenchClock::time_point handled = driver.app().markerTime();
                const auto& seen = driver.app().seen();
                if (std::any_of(seen.begin(), seen.end(), isGenerationTick))
                    continue;
                view->updateWindow();
                paint += Milliseconds(BenchClock::now() - handled).count();
                state.SetIterationTime(std::chrono::duration<double>(handled - start).count());
                break;
            }
        }
    });
    state.counters["paint_ms"] = benchmark::Counter(paint, benchmark::Counter::kAvgIterations);
}

BENCHMARK(segmentToIdle)
    ->ArgName("reuse")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(dab)
    ->ArgName("tool")
    ->Arg(Highlighter)
    ->Arg(HardBrush)
    ->Arg(SoftBrush)
    ->Arg(BoundaryBrush)
    ->UseManualTime()
    ->Iterations(32)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace velmora::bench

int main(int argc, char** argv) {
    // Headless unless told otherwise, so that the dialog has the same size everywhere.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!velmora::ui::ensureGuiApplication())
        velmora::bench::fail("no toolkit application");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}

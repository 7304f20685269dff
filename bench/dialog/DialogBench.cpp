// The editing dialog itself, run modally and driven headless through the toolkit's input on the
// 12-megapixel photo-like scene: Segment until the dialog is idle again, and one radius-25 dab of
// each marking and refinement tool; undo and redo of a stroke (UndoBench.cpp).
#include "bench/dialog/DialogDriver.h"
#include "bench/dialog/DialogMarking.h"
#include "bench/dialog/UndoBench.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"
#include "resources/ControlIds.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace velmora::bench {

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kPostedChecks = 4;
constexpr int kSegmentRepetitions = 7;
constexpr int kDabIterations = 32;
constexpr int kDabRepetitions = 5;

bool isShowCheckClick(const ProbeApp::Stamp& stamp) {
    const int id = ui::loWord(stamp.wParam);
    return stamp.message == ui::WM_COMMAND && ui::hiWord(stamp.wParam) == ui::BN_CLICKED &&
           (id == res::kIdShowHighlight || id == res::kIdShowFill);
}

// One click of the left button, in milliseconds from the press.
struct ClickTimes {
    double idle = 0;     // every posted message handled: the queue holds at most the timer
    double handler = 0;  // the press's and release's handlers, up to the first posted check-box click
    int checkClicks = 0;
};

ClickTimes clickTimes(const ProbeApp& app, BenchClock::time_point start) {
    ClickTimes times;
    times.idle = Milliseconds(app.markerTime() - start).count();
    times.handler = times.idle;
    for (const ProbeApp::Stamp& stamp : app.seen())
        if (isShowCheckClick(stamp) && ++times.checkClicks == 1)
            times.handler = Milliseconds(stamp.at - start).count();
    return times;
}

void addCounters(benchmark::State& state, const ClickTimes& sum) {
    state.counters["handler_ms"] = benchmark::Counter(sum.handler, benchmark::Counter::kAvgIterations);
    state.counters["posted_ms"] = benchmark::Counter(sum.idle - sum.handler, benchmark::Counter::kAvgIterations);
}

// From the press on Segment until the dialog is idle: the click's handler (marks to seeds, engine
// initialisation, seeding with its label updates of the preview, the first generation, the
// preview's composition) and the four check-box clicks it posts, each composing the preview again.
// first_tick_ms runs on to the first generation tick, past the toolkit's paints.
void segmentToIdle(benchmark::State& state, bool reuseEngine) {
    const BenchScene& scene = BenchScene::instance();
    ColorImage image;
    image.copyFrom(scene.image);
    ClickTimes sum;
    double firstTick = 0;
    for (auto _ : state) {
        runInDialog(ProbeApp::instance(), image, [&](ExtractDialog&) {
            DialogDriver driver(ProbeApp::instance());
            markObject(driver, scene);
            if (reuseEngine) {
                segmentToRest(driver);
                markAgain(driver, scene);
            }
            driver.hoverControl(res::kIdSegment);
            ProbeApp& app = driver.app();
            app.watch();
            const BenchClock::time_point start = BenchClock::now();
            driver.postControlClick(res::kIdSegment);
            driver.deliverUntilMarker();
            driver.deliverUntilTick();
            const ClickTimes times = clickTimes(app, start);
            if (times.checkClicks != kPostedChecks)
                fail("Segment posted " + std::to_string(times.checkClicks) + " check-box clicks");
            const auto tick = std::find_if(app.seen().begin(), app.seen().end(), isGenerationTick);
            if (tick->at < app.markerTime())
                fail("a generation tick ran before the posted clicks");
            state.SetIterationTime(times.idle / 1e3);
            sum.idle += times.idle;
            sum.handler += times.handler;
            firstTick += Milliseconds(tick->at - start).count();
        });
    }
    addCounters(state, sum);
    state.counters["first_tick_ms"] = benchmark::Counter(firstTick, benchmark::Counter::kAvgIterations);
}

enum Tool {
    Highlighter = res::kIdHighlighter,
    HardBrush = res::kIdHardBrush,
    SoftBrush = res::kIdSoftBrush,
    BoundaryBrush = res::kIdBoundaryBrush
};

// The dialog's image view, as a window to paint at once.
ui::Window* shownView(const ExtractDialog& dialog) {
    for (ui::Window* child : dialog.children())
        if (child == &dialog.view())
            return child;
    fail("the dialog shows no image view");
}

bool pressReachedView(const ProbeApp& app, const ui::Window& view) {
    return std::any_of(app.seen().begin(), app.seen().end(), [&view](const ProbeApp::Stamp& stamp) {
        return stamp.message == ui::WM_LBUTTONDOWN && stamp.window == &view;
    });
}

// One press and release of the left button on the true outline, until every message it caused
// has been handled: the dab with its pixel updates of the shown image, and what it posted. The
// highlighter dabs before Segment and before any fill, on a band already painted; the brushes
// after Segment, on the resting engine. The paint that then shows the result is timed apart, as
// paint_ms. Every dab lands on pixels no earlier dab touched; one that a generation tick
// interrupts is done again on the next spot, and after a brush dab the engine is let come to rest.
void dab(benchmark::State& state, Tool tool, const std::string& pressureKey) {
    const BenchScene& scene = BenchScene::instance();
    ColorImage image;
    image.copyFrom(scene.image);
    ClickTimes sum;
    double paint = 0;
    runInDialog(ProbeApp::instance(), image, [&](ExtractDialog& dialog) {
        DialogDriver driver(ProbeApp::instance());
        if (tool == Highlighter) {
            paintBand(driver, scene);
        } else {
            markObject(driver, scene);
            segmentToRest(driver);
        }
        driver.play("click " + std::to_string(tool) + (pressureKey.empty() ? "" : "\nkey " + pressureKey));
        ui::Window* view = shownView(dialog);
        ProbeApp& app = driver.app();
        std::size_t next = 0;
        for (auto _ : state) {
            for (;;) {
                if (next == scene.spots.size())
                    fail("the outline has too few spots for the dabs");
                const ui::Point client = viewPointOf(driver, scene.spots[next++]);
                driver.hoverView(client);
                view->updateWindow();
                app.watch();
                const BenchClock::time_point start = BenchClock::now();
                driver.postViewClick(client);
                driver.deliverUntilMarker();
                if (!pressReachedView(app, *view))
                    fail("the press did not reach the view");
                if (std::any_of(app.seen().begin(), app.seen().end(), isGenerationTick))
                    continue;
                const ClickTimes times = clickTimes(app, start);
                view->updateWindow();
                paint += Milliseconds(BenchClock::now() - app.markerTime()).count();
                state.SetIterationTime(times.idle / 1e3);
                sum.idle += times.idle;
                sum.handler += times.handler;
                // The next brush dab lands on a resting engine again, not on the run this one began:
                // one script, so that the rest waited for is one after this dab.
                if (tool != Highlighter)
                    driver.play("wait 0\nwait rest");
                break;
            }
        }
    });
    addCounters(state, sum);
    state.counters["paint_ms"] = benchmark::Counter(paint, benchmark::Counter::kAvgIterations);
}

void registerSegment(const char* name, bool reuseEngine) {
    benchmark::RegisterBenchmark(name, segmentToIdle, reuseEngine)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(kSegmentRepetitions)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}

void registerDab(const char* name, Tool tool, const std::string& pressureKey = {}) {
    benchmark::RegisterBenchmark(name, dab, tool, pressureKey)
        ->UseManualTime()
        ->Iterations(kDabIterations)
        ->Repetitions(kDabRepetitions)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
}

void registerBenchmarks() {
    registerSegment("SegmentToIdle/engine:new", false);
    registerSegment("SegmentToIdle/engine:reused", true);
    registerDab("HighlighterDab/radius:25", Highlighter);
    registerDab("HardBrushDab/radius:25", HardBrush);
    registerDab("SoftBrushDab/radius:25", SoftBrush);
    registerDab("BoundaryBrushDab/radius:25/pressure:3", BoundaryBrush);
    registerDab("BoundaryBrushDab/radius:25/pressure:10", BoundaryBrush, "0");
}

}  // namespace

}  // namespace velmora::bench

int main(int argc, char** argv) {
    // Headless unless told otherwise, so that the dialog and its view have the same size everywhere.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!velmora::ui::ensureGuiApplication())
        velmora::bench::fail("no toolkit application");
    velmora::bench::registerBenchmarks();
    velmora::bench::registerUndoBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}

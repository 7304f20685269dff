// How long the screen takes to follow the hand, in a real window: from an input event sent as the
// devices send it to the moment the X server shows its effect, for the brush outline, a dab of each
// tool, a zoom step and a pan step, at 1 and 12 megapixels, fitted and at 100 %. Run it under a
// display with a window manager (tests/desktop/with-desktop.sh openbox ...).

#include "bench/dialog/DialogDriver.h"
#include "bench/dialog/DialogMarking.h"
#include "bench/dialog/ProbeApp.h"
#include "bench/screen/StrokeTrail.h"
#include "bench/screen/XProbe.h"
#include "dialog/BrushSizeTable.h"
#include "resources/ControlIds.h"
#include "view/ImageView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace velmora::bench {
namespace {

constexpr int kRepetitions = 15;
// The brush-size item "51".
constexpr int kSize51 = 9;
// A fast stroke: 3000 screen pixels a second, reported by a 1 kHz device.
constexpr int kFastStrokeStep = 3;
constexpr int kFastStrokes = 5;
// In and out in turn: an even count comes back to 100 %.
constexpr int kZoomSteps = 16;
// Half the side of the square watched around the pointer: more than the outline of brush size 51
// at 100 %.
constexpr int kWatchHalf = 32;

// Runs `work` on the dialog's thread and waits for it.
void onDialogThread(const std::function<void()>& work) {
    QMetaObject::invokeMethod(qApp, work, Qt::BlockingQueuedConnection);
}

struct Figure {
    std::string what;
    std::vector<double> samples;
};

void print(const std::string& scene, const std::string& zoom, const Figure& figure) {
    std::vector<double> sorted;
    int missed = 0;
    for (const double sample : figure.samples) {
        if (sample < 0)
            ++missed;
        else
            sorted.push_back(sample);
    }
    std::sort(sorted.begin(), sorted.end());
    if (sorted.empty()) {
        std::printf("| %s | %s | %s | no change seen | | %d |\n", scene.c_str(), zoom.c_str(), figure.what.c_str(),
                    missed);
        return;
    }
    std::printf("| %s | %s | %s | %.1f | %.1f | %zu%s |\n", scene.c_str(), zoom.c_str(), figure.what.c_str(),
                sorted[sorted.size() / 2], sorted.back(), sorted.size(),
                missed > 0 ? (" (" + std::to_string(missed) + " unseen)").c_str() : "");
}

void printTrail(const std::string& scene, const std::string& zoom, const Figure& firstPaint, std::vector<double> pixels,
                std::vector<double> milliseconds) {
    print(scene, zoom, firstPaint);
    if (pixels.empty() || milliseconds.empty()) {
        std::printf("| %s | %s | fast stroke: trail | no stroke seen | | |\n", scene.c_str(), zoom.c_str());
        return;
    }
    std::sort(pixels.begin(), pixels.end());
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("| %s | %s | fast stroke, then: trail, screen px | %.0f | %.0f | %zu (90 %%: %.0f) |\n", scene.c_str(),
                zoom.c_str(), pixels[pixels.size() / 2], pixels.back(), pixels.size(), pixels[pixels.size() * 9 / 10]);
    std::printf("| %s | %s | fast stroke, then: trail, ms | %.1f | %.1f | %zu (90 %%: %.1f) |\n", scene.c_str(),
                zoom.c_str(), milliseconds[milliseconds.size() / 2], milliseconds.back(), milliseconds.size(),
                milliseconds[milliseconds.size() * 9 / 10]);
}

class LatencyRun {
public:
    LatencyRun(ProbeApp& app, const BenchScene& scene, std::string name)
        : m_driver(app), m_scene(scene), m_name(std::move(name)) {}

    void measure() {
        onDialogThread([this] { m_driver.play("select brush-size " + std::to_string(kSize51)); });
        measureZoomLevel("fitted");
        onDialogThread([this] { markObject(m_driver, m_scene); });
        onDialogThread([this] { segmentToRest(m_driver); });
        measureBrushes("fitted");
        zoomToActualSize();
        measureOutline("100 %");
        measurePan();
        measureZoomSteps();
        measureFastStroke("100 %");
        onDialogThread([this] { m_driver.play("key F"); });
        settle();
        measureFastStroke("fitted");
    }

private:
    ScreenRect viewRect() {
        ScreenRect rect;
        onDialogThread([&] {
            const ImageView& view = m_driver.dialog().view();
            ui::Point origin{0, 0};
            view.clientToScreen(origin);
            const ui::Rect client = view.getClientRect();
            rect = {origin.x, origin.y, client.right, client.bottom};
        });
        return rect;
    }

    // The part of the screen that shows the image.
    ScreenRect shownImage() {
        ScreenRect rect;
        onDialogThread([&] {
            const ImageView& view = m_driver.dialog().view();
            const ColorImage& image = *view.image();
            ui::Point topLeft = view.imageToWindow(0, 0);
            ui::Point bottomRight = view.imageToWindow(image.width, image.height);
            const ui::Rect shown =
                intersection(ui::Rect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, view.viewRect());
            topLeft = {shown.left, shown.top};
            view.clientToScreen(topLeft);
            rect = {topLeft.x, topLeft.y, shown.right - shown.left, shown.bottom - shown.top};
        });
        return rect;
    }

    // The screen point of an image pixel, or of the view's centre when it is not shown.
    ui::Point screenPointOf(Pixel pixel) {
        ui::Point point;
        onDialogThread([&] {
            ui::Point client;
            const ImageView& view = m_driver.dialog().view();
            if (!m_driver.viewPointOf(pixel.x, pixel.y, client)) {
                const ui::Rect rect = view.getClientRect();
                client = {rect.right / 2, rect.bottom / 2};
            }
            view.clientToScreen(client);
            point = client;
        });
        return point;
    }

    ScreenRect around(ui::Point point) {
        const ScreenRect view = viewRect();
        const int left = std::max(point.x - kWatchHalf, view.x);
        const int top = std::max(point.y - kWatchHalf, view.y);
        const int right = std::min(point.x + kWatchHalf, view.x + view.width);
        const int bottom = std::min(point.y + kWatchHalf, view.y + view.height);
        return {left, top, right - left, bottom - top};
    }

    void settle() {
        m_probe.sync();
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }

    void selectTool(int id) {
        onDialogThread([&] { m_driver.play("click " + std::to_string(id)); });
        settle();
    }

    void measureOutline(const std::string& zoom) {
        selectTool(res::kIdHighlighter);
        const ScreenRect view = viewRect();
        const ui::Point a{view.x + view.width / 2, view.y + view.height / 2};
        Figure figure{"brush outline", {}};
        m_probe.moveTo(a.x, a.y);
        settle();
        for (int i = 0; i < kRepetitions; ++i) {
            const ui::Point to{a.x + (i % 2 == 0 ? 24 : 0), a.y};
            figure.samples.push_back(m_probe.latency(around(to), [&] { m_probe.moveTo(to.x, to.y); }));
            settle();
        }
        print(m_name, zoom, figure);
    }

    // One press of the left button at each spot with the tool; `button` 3 for the right.
    void measureDabs(const std::string& zoom, const std::string& what, int tool, int button = 1) {
        selectTool(tool);
        Figure figure{what, {}};
        for (int i = 0; i < kRepetitions && i < static_cast<int>(m_scene.spots.size()); ++i) {
            const ui::Point at = screenPointOf(m_scene.spots[static_cast<std::size_t>(i) * 3 % m_scene.spots.size()]);
            m_probe.moveTo(at.x, at.y);
            settle();
            figure.samples.push_back(m_probe.latency(around(at), [&] { m_probe.button(button, true); }));
            m_probe.button(button, false);
            settle();
        }
        print(m_name, zoom, figure);
    }

    void measureZoomLevel(const std::string& zoom) {
        measureOutline(zoom);
        measureDabs(zoom, "highlighter dab", res::kIdHighlighter);
        measureDabs(zoom, "eraser dab", res::kIdEraser);
    }

    // Highlighter strokes across the middle of the view, each on a row of its own. A dab in a
    // corner first takes what the first press after a Segment does (clearing the fill) out of them.
    void measureFastStroke(const std::string& zoom) {
        selectTool(res::kIdHighlighter);
        const ScreenRect view = viewRect();
        const ScreenRect shown = shownImage();
        // A dab covers the pixels within its radius of the pointer's pixel.
        int reach = 0;
        onDialogThread([&] {
            reach = static_cast<int>(m_driver.dialog().view().imageLengthToWindow(kBrushSizes[kSize51].radius + 0.5));
        });
        m_probe.moveTo(shown.x + shown.width / 16, shown.y + shown.height / 16);
        settle();
        m_probe.button(1, true);
        m_probe.button(1, false);
        settle();
        Figure firstPaint{"fast stroke: press to its first paint", {}};
        std::vector<double> pixels;
        std::vector<double> milliseconds;
        for (int i = 0; i < kFastStrokes; ++i) {
            const ScreenRect row{view.x, shown.y + shown.height * (i + 2) / (kFastStrokes + 3), view.width, 1};
            const StrokeTrail trail = measureStrokeTrail(m_probe, row, shown.x + shown.width / 8,
                                                         shown.x + shown.width * 7 / 8, kFastStrokeStep, reach);
            firstPaint.samples.push_back(trail.firstPaint);
            pixels.insert(pixels.end(), trail.pixels.begin(), trail.pixels.end());
            milliseconds.insert(milliseconds.end(), trail.milliseconds.begin(), trail.milliseconds.end());
            settle();
        }
        printTrail(m_name, zoom, firstPaint, pixels, milliseconds);
    }

    void measureBrushes(const std::string& zoom) {
        measureDabs(zoom, "hard brush dab", res::kIdHardBrush);
        measureDabs(zoom, "soft brush dab", res::kIdSoftBrush);
        measureDabs(zoom, "boundary brush dab", res::kIdBoundaryBrush);
    }

    bool atActualSize() {
        bool actual = false;
        onDialogThread([&] {
            const ImageView& view = m_driver.dialog().view();
            actual = !view.atFit() && view.zoomIndex() == ImageView::kActualSizeIndex;
        });
        return actual;
    }

    // The Zoom tool, the pointer resting at the view's centre.
    ui::Point zoomToolAtCentre() {
        selectTool(res::kIdZoom);
        const ScreenRect view = viewRect();
        const ui::Point centre{view.x + view.width / 2, view.y + view.height / 2};
        m_probe.moveTo(centre.x, centre.y);
        settle();
        return centre;
    }

    // A click of `button` where the pointer rests, until its change shows.
    double clickLatency(ui::Point at, int button) {
        const double latency = m_probe.latency(around(at), [&] {
            m_probe.button(button, true);
            m_probe.button(button, false);
        });
        settle();
        return latency;
    }

    // Zoom tool clicks at the view's centre until 100 %, each a zoom step.
    void zoomToActualSize() {
        const ui::Point centre = zoomToolAtCentre();
        Figure figure{"zoom step", {}};
        for (int steps = 0; steps < 40 && !atActualSize(); ++steps)
            figure.samples.push_back(clickLatency(centre, 1));
        print(m_name, "fitted to 100 %", figure);
    }

    // Zoom tool clicks at the view's centre, in and out again: each a whole-view repaint.
    void measureZoomSteps() {
        const ui::Point centre = zoomToolAtCentre();
        Figure figure{"zoom step, in and out", {}};
        for (int i = 0; i < kZoomSteps; ++i)
            figure.samples.push_back(clickLatency(centre, i % 2 == 0 ? 1 : 3));
        if (!atActualSize())
            fail("the zoom steps did not come back to 100 %");
        print(m_name, "100 %", figure);
    }

    void measurePan() {
        selectTool(res::kIdHand);
        const ScreenRect view = viewRect();
        ui::Point at{view.x + view.width / 2, view.y + view.height / 2};
        m_probe.moveTo(at.x, at.y);
        settle();
        m_probe.button(1, true);
        settle();
        Figure figure{"pan step (12 px)", {}};
        for (int i = 0; i < kRepetitions; ++i) {
            at.x += i % 2 == 0 ? 12 : -12;
            figure.samples.push_back(m_probe.latency(around(at), [&] { m_probe.moveTo(at.x, at.y); }));
            settle();
        }
        m_probe.button(1, false);
        settle();
        print(m_name, "100 %", figure);
    }

    DialogDriver m_driver;
    const BenchScene& m_scene;
    std::string m_name;
    XProbe m_probe;
};

void runScene(ProbeApp& app, std::int32_t width, std::int32_t height, const std::string& name) {
    const BenchScene scene(width, height);
    ColorImage working;
    working.copyFrom(scene.image);
    runInDialog(app, working, [&](ExtractDialog&) {
        std::atomic<bool> done{false};
        std::thread probe([&] {
            LatencyRun run(app, scene, name);
            run.measure();
            done = true;
        });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        probe.join();
    });
}

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
    using namespace velmora::bench;
    QApplication application(argc, argv);
    ProbeApp app;
    std::printf("| Scene | Zoom | What | Median ms | Max ms | Samples |\n|---|---|---|---|---|---|\n");
    runScene(app, 1224, 816, "1 MP");
    runScene(app, 4240, 2832, "12 MP");
    return 0;
}

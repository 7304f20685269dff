#pragma once

#include "bench/dialog/ProbeApp.h"
#include "image/ColorImage.h"
#include "platform/ui/Types.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora::bench {

// One modal run of the filter on `image`: `during` runs inside it once the dialog is open and has
// settled; the run is then cancelled.
void runInDialog(ProbeApp& app, ColorImage& image, const std::function<void(ExtractDialog&)>& during);

// Drives the open dialog with the toolkit's mouse events, as the pointer and buttons would, at
// client points of the image view or at the centres of controls.
class DialogDriver {
public:
    explicit DialogDriver(ProbeApp& app);

    ExtractDialog& dialog() const { return m_dialog; }
    ProbeApp& app() const { return m_app; }

    // Script lines through the session player; the first problem stops the benchmark.
    void play(const std::string& script);

    // The pointer over the view point with no button, delivered.
    void hoverView(ui::Point client);
    // A press, moves and a release of the left button along view points, delivered.
    void strokeView(const std::vector<ui::Point>& clients);
    void hoverControl(int id);

    // The left button pressed and released at a view point or a control's centre, then a marker
    // behind everything they caused; nothing is delivered.
    void postViewClick(ui::Point client);
    void postControlClick(int id);

    // Runs the event loop until the marker has been pumped.
    void deliverUntilMarker();
    // Runs the event loop until the watched messages hold a tick of the generation timer.
    void deliverUntilTick();

    // The view point that shows image pixel (x, y), from the pixel's centre; false when it lies
    // outside the view.
    bool viewPointOf(double x, double y, ui::Point& client) const;

private:
    void postButton(const ui::Window& window, ui::Point client);

    ProbeApp& m_app;
    ExtractDialog& m_dialog;
};

// Ends the benchmark program: a broken set-up must not produce figures.
[[noreturn]] void fail(const std::string& problem);

}  // namespace velmora::bench

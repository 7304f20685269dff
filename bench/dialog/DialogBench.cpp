#include "bench/scene/Scene.h"
#include "dialog/ExtractApp.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Inspection.h"
#include "automation/SessionPlayer.h"
#include "automation/ToolkitInput.h"
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using namespace velmora;
using Clock = std::chrono::steady_clock;
static Clock::time_point t0;
static bool logging = false;

struct LogApp : ExtractApp {
    bool preTranslateMessage(ui::Message& m) override {
        if (logging) {
            double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            std::printf("%9.3f msg 0x%x w=%lx win=%p\n", ms, m.message, (unsigned long)m.wParam, (void*)m.window);
        }
        return ExtractApp::preTranslateMessage(m);
    }
};

int main() {
    ui::ensureGuiApplication();
    scene::Scene s = scene::makeScene(4240, 2832, 1);
    ColorImage img;
    scene::loadColorImage(s, img);
    LogApp app;
    ExtractDialog& d = app.dialog();
    std::function<void()> start;
    start = [&] {
        if (!d.isModalRunning()) { QTimer::singleShot(5, start); return; }
        for (int i = 0; i < 8; ++i) QCoreApplication::processEvents();
        const ImageView& v = d.view();
        ui::Rect r = v.viewRect();
        std::printf("view rect %d %d %d %d scale %f fit %d\n", r.left, r.top, r.right, r.bottom, v.scale(), v.atFit());
        ui::Rect dr = d.getWindowRect();
        std::printf("dialog %d %d %d %d\n", dr.left, dr.top, dr.right, dr.bottom);
        automation::SessionPlayer p(d);
        t0 = Clock::now(); logging = true;
        std::printf("select: %s\n", p.play("select 1070 9").c_str());
        logging = false;
        std::printf("click: %s\n", p.play("click 1065").c_str());
        d.endDialog(ui::IDCANCEL);
    };
    QTimer::singleShot(0, start);
    app.runExtraction(img);
}

#include "GuiApplication.h"

#include "InputRouter.h"

#include "platform/ui/Application.h"

#include <QApplication>
#include <QScreen>

namespace velmora::ui {

namespace {

const QRect defaultScreen(0, 0, 1920, 1080);

// A platform chosen by the environment, or an X or Wayland display to open.
bool displayAvailable() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

bool haveGuiApplication() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

bool isHeadless() { return haveGuiApplication() && QGuiApplication::platformName() == QLatin1String("offscreen"); }

QRect screenGeometry() {
    if (!haveGuiApplication() || isHeadless() || QGuiApplication::primaryScreen() == nullptr)
        return defaultScreen;
    return QGuiApplication::primaryScreen()->geometry();
}

QRect workArea() {
    if (!haveGuiApplication() || isHeadless() || QGuiApplication::primaryScreen() == nullptr)
        return defaultScreen;
    return QGuiApplication::primaryScreen()->availableGeometry();
}

bool ensureGuiApplication() {
    if (QCoreApplication::instance() == nullptr) {
        // Without any display the windows still exist, headless, rather than the toolkit aborting.
        if (!displayAvailable())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Our pixels are drawn 1:1; keep the toolkit from scaling them.
        if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING"))
            qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        static int argc = 1;
        static char name[] = "velmora";
        static char* argv[] = {name, nullptr};
        // Kept for the life of the process: later calls and the windows they make reuse it.
        new QApplication(argc, argv);
    }
    if (!haveGuiApplication())
        return false;
    InputRouter::install();
    return true;
}

}  // namespace velmora::ui

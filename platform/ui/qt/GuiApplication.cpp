#include "GuiApplication.h"

#include "InputRouter.h"

#include "platform/text/Printable.h"
#include "platform/ui/Application.h"
#include "platform/ui/ProgramStart.h"

#include <QApplication>
#include <QScreen>

#include <xcb/xcb.h>

#include <unistd.h>

namespace velmora::ui {

namespace {

const QRect defaultScreen(0, 0, 1920, 1080);

// The toolkit's choice when the environment names no platform: Wayland in a Wayland session, else X.
bool wouldOpenX() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return platform.startsWith("xcb");
    const bool waylandSession =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qgetenv("XDG_SESSION_TYPE") == "wayland";
    return !waylandSession && !qEnvironmentVariableIsEmpty("DISPLAY");
}

// An X server whose last client leaves resets itself and refuses connections meanwhile: the check's
// connection is kept for the life of the process, so that the toolkit's, made next, finds the server
// up, and a refused one is tried again in case another program had just left.
bool checkXDisplay(std::string& problem) {
    constexpr int kAttempts = 3;
    constexpr unsigned kPauseMicroseconds = 100000;
    static xcb_connection_t* kept = nullptr;
    if (kept != nullptr)
        return true;
    int error = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (attempt > 0)
            ::usleep(kPauseMicroseconds);
        int screen = 0;
        xcb_connection_t* connection = xcb_connect(nullptr, &screen);
        error = xcb_connection_has_error(connection);
        if (error == 0) {
            kept = connection;
            return true;
        }
        xcb_disconnect(connection);
        if (error != XCB_CONN_ERROR)
            break;
    }
    const std::string display = text::cited(qgetenv("DISPLAY").toStdString());
    switch (error) {
    case XCB_CONN_CLOSED_PARSE_ERR: problem = "DISPLAY " + display + " is not an X display name"; break;
    case XCB_CONN_CLOSED_INVALID_SCREEN: problem = "the X display " + display + " has no such screen"; break;
    default: problem = "no X server answers at DISPLAY " + display + " (or it refused us)"; break;
    }
    return false;
}

}  // namespace

bool displayNamed() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool prepareDisplay(std::string& problem) {
    if (!displayNamed())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return !wouldOpenX() || checkXDisplay(problem);
}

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
        if (std::string problem; !prepareDisplay(problem))
            return false;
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

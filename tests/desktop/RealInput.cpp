#include "RealInput.h"

#include "UiTestSupport.h"

#include "platform/ui/SystemMetrics.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

namespace velmora::test::desktop {

void xdotool(const std::string& arguments) {
    const std::string command = "xdotool " + arguments;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    pump();
}

void moveTo(const ui::Window& window, ui::Point client) {
    window.clientToScreen(client);
    // A synchronous move waits for the pointer to move, which it never does when it is already there.
    if (QCursor::pos() == QPoint(client.x, client.y))
        return;
    xdotool("mousemove --sync " + std::to_string(client.x) + " " + std::to_string(client.y));
}

void click(const ui::Window& window, ui::Point client, int button) {
    moveTo(window, client);
    xdotool("click " + std::to_string(button));
}

void keyDown(const std::string& key) { xdotool("keydown " + key); }
void keyUp(const std::string& key) { xdotool("keyup " + key); }
void tap(const std::string& key) { xdotool("key " + key); }

void pump(int ms) {
    QDeadlineTimer until(ms);
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    while (!until.hasExpired());
}

// Round trips through the window manager and the X server can take long on a loaded machine; the
// bound only stops a broken build from hanging.
bool waitFor(const std::function<bool()>& condition) { return ui::test::runUntil(condition, 30000); }

bool windowManagerRuns() {
    // The announcement outlives a manager that was killed; its window does not.
    return std::system(
               "id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p'); "
               "[ -n \"$id\" ] && xprop -id \"$id\" >/dev/null 2>&1") == 0;
}

unsigned long nativeWindow(const ui::Window& window) {
    QWidget* top = ui::test::topLevelWidget(window);
    return top ? static_cast<unsigned long>(top->winId()) : 0;
}

QImage screenPixels(const ui::Window& window, const ui::Rect& client) {
    ui::Point corner{client.left, client.top};
    window.clientToScreen(corner);
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, corner.x, corner.y, client.right - client.left, client.bottom - client.top)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QColor systemColor(int index) {
    const auto ref = static_cast<unsigned>(ui::getSysColor(index));
    return QColor(static_cast<int>(ref & 0xFF), static_cast<int>(ref >> 8 & 0xFF), static_cast<int>(ref >> 16 & 0xFF));
}

}  // namespace velmora::test::desktop

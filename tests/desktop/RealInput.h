#pragma once

#include "platform/ui/Types.h"
#include "platform/ui/Window.h"

#include <QColor>
#include <QImage>

#include <string>

// Real input for tests on a real X display: every action goes to the X server (XTest, through
// xdotool), so the window manager sees it first, as it sees a user's.
namespace velmora::test::desktop {

// Runs xdotool with `arguments` and waits until the toolkit has received what it caused.
void xdotool(const std::string& arguments);

// The pointer to a client point of `window`, and button and key actions there.
void moveTo(const ui::Window& window, ui::Point client);
void click(const ui::Window& window, ui::Point client, int button = 1);
void keyDown(const std::string& key);
void keyUp(const std::string& key);
void tap(const std::string& key);

// Delivers what is queued, then keeps delivering for `ms` milliseconds.
void pump(int ms = 50);

// Until `condition` holds (true) or a generous bound passes (false).
bool waitFor(const std::function<bool()>& condition);

// Whether a window manager runs on the display (it announces itself on the root window).
bool windowManagerRuns();

// The top-level window's id on the X server.
unsigned long nativeWindow(const ui::Window& window);

// What the X server shows now in a client rectangle of `window`.
QImage screenPixels(const ui::Window& window, const ui::Rect& client);

// A system colour as the toolkit draws it.
QColor systemColor(int index);

}  // namespace velmora::test::desktop

#pragma once

#include "platform/ui/Window.h"

#include <QPoint>
#include <Qt>

#include <functional>

class QWidget;
class QWindow;

namespace velmora::ui::test {

// Makes the toolkit application through the layer (headless), with the fixed test font.
void startGui();

// Runs the event loop until the condition holds; false if it did not within a generous bound
// (the bound only stops a broken build from hanging, no result depends on it).
bool runUntil(const std::function<bool()>& condition, int boundMs = 10000);

// Lets the event loop deliver what is queued now.
void settle();

// The top-level widget and toolkit window of a window of ours, and a client point of `window` in
// that toolkit window's coordinates, for simulated input.
QWidget* topLevelWidget(const Window& window);
QWindow* toolkitWindow(const Window& window);
QPoint windowPoint(const Window& window, Point client);

// A wheel event on a toolkit window at a point of it, sent at once; `angleDelta` as the toolkit
// gives it (120 a notch, positive forward and to the left).
void sendWheel(QWindow* window, QPoint point, QPoint angleDelta, Qt::KeyboardModifiers modifiers = {});

// A control's widget, found by the id it carries as its object name.
QWidget* controlWidget(const Window& dialog, int id);

}  // namespace velmora::ui::test

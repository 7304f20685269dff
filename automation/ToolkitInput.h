#pragma once

#include <QEvent>
#include <QPoint>
#include <Qt>

class QWindow;

namespace velmora::automation {

// Queues a mouse event for a toolkit window, which hands it to the widget under the pointer as it
// does the platform's. Nothing is processed here, so several events queued in a row
// arrive together, with no timer between them.
void postMouseEvent(QWindow& window, QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons buttons,
                    Qt::KeyboardModifiers modifiers);

// Queues a wheel event for a toolkit window, as postMouseEvent does; `angleDelta` in eighths of a
// degree, 120 a notch, positive forward (y) and to the left (x).
void postWheelEvent(QWindow& window, QPoint point, QPoint angleDelta, Qt::MouseButtons buttons,
                    Qt::KeyboardModifiers modifiers);

// A key press or release on a toolkit window, with the modifiers held; processed at once.
void sendKeyEvent(QWindow& window, bool press, Qt::Key key, Qt::KeyboardModifiers modifiers);

// Delivers what is queued, including what handlers queue in turn.
void deliverQueued();

}  // namespace velmora::automation

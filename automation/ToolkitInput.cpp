#include "automation/ToolkitInput.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

namespace velmora::automation {

void postMouseEvent(QWindow& window, QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons buttons,
                    Qt::KeyboardModifiers modifiers) {
    // NOTE: the toolkit's pointer events share their point with the device until delivered, so an
    // event made now would be changed by the next one; each is made when its turn comes.
    QPointer<QWindow> target(&window);
    QMetaObject::invokeMethod(
        &window,
        [target, type, point, button, buttons, modifiers] {
            if (target == nullptr)
                return;
            const QPointF local(point);
            QMouseEvent event(type, local, local, QPointF(target->mapToGlobal(point)), button, buttons, modifiers);
            QCoreApplication::sendEvent(target, &event);
        },
        Qt::QueuedConnection);
}

void postWheelEvent(QWindow& window, QPoint point, QPoint angleDelta, Qt::MouseButtons buttons,
                    Qt::KeyboardModifiers modifiers) {
    QPointer<QWindow> target(&window);
    QMetaObject::invokeMethod(
        &window,
        [target, point, angleDelta, buttons, modifiers] {
            if (target == nullptr)
                return;
            const QPointF local(point);
            QWheelEvent event(local, QPointF(target->mapToGlobal(point)), QPoint(), angleDelta, buttons, modifiers,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(target, &event);
        },
        Qt::QueuedConnection);
}

namespace {

QString keyText(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const QChar letter(static_cast<char16_t>(u'a' + (key - Qt::Key_A)));
        return (modifiers & Qt::ShiftModifier) ? QString(letter.toUpper()) : QString(letter);
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString(QChar(static_cast<char16_t>(u'0' + (key - Qt::Key_0))));
    switch (key) {
    case Qt::Key_Space: return QStringLiteral(" ");
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    case Qt::Key_Tab: return QStringLiteral("\t");
    default: return {};
    }
}

}  // namespace

// NOTE: QTest's key functions press and release the modifier keys around every key; a script
// holds them with keydown and keyup instead, so the single event is simulated directly.
void sendKeyEvent(QWindow& window, bool press, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::simulateEvent(&window, press, key, modifiers, keyText(key, modifiers), false);
}

void deliverQueued() {
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
}

}  // namespace velmora::automation

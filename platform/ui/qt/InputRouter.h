#pragma once

// Private to platform/ui: turns the toolkit's input into our messages. Includes Qt.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QHelpEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QWheelEvent;

namespace velmora::ui {

class Window;

// An application-wide event filter for the widgets of our windows:
// - the mouse goes to the window under the pointer (no implicit grab by the pressed widget), or to
//   the window that captured it; WM_SETCURSOR comes before every mouse message, moves come without a
//   button too, and mouse messages pass the application object first;
// - the wheel becomes WM_MOUSEWHEEL and WM_MOUSEHWHEEL for the window under the pointer; the
//   toolkit's controls never see it;
// - every key becomes a key message for the application object (Alt turns them into system keys,
//   auto-repeat gives repeated key-downs), the keys of a control's open drop-down list too;
//   shortcuts and mnemonics never fire in our windows, while other windows (the colour picker)
//   keep their keys;
// - controls that paint through our context, or ask their parent for colours, do so here;
// - dialog tooltips are asked for with TTN_NEEDTEXT.
class InputRouter : public QObject {
public:
    static void install();
    static InputRouter* instance();

    // The widget of the window under the pointer, whose cursor setCursor changes.
    QWidget* pointerWidget() const { return m_pointerWidget; }
    QPoint lastPointerPosition() const { return m_lastPosition; }
    Window* capture() const;
    void setCapture(Window* window);
    QWidget* lastFocusRequest() const { return m_focusRequest; }
    void setFocusRequest(QWidget* widget) { m_focusRequest = widget; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    InputRouter();
    bool routeMouse(QWidget* receiver, QMouseEvent& event);
    bool routeWheel(QWidget* receiver, QWheelEvent& event);
    bool routeKey(QWidget* receiver, QKeyEvent& event);
    bool showDialogToolTip(QWidget* receiver, QHelpEvent& event);
    bool paintControl(QWidget* receiver, QPaintEvent& event);
    void reportFocus(QWidget* receiver, bool gained);

    QPointer<QWidget> m_pointerWidget;
    QPoint m_lastPosition;
    QPointer<QWidget> m_pressedControl;
    QPointer<QWidget> m_captureWidget;
    QPointer<QWidget> m_focusWidget;
    QPointer<QWidget> m_focusRequest;
    bool m_altDown = false;
};

}  // namespace velmora::ui

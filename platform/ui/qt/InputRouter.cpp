#include "InputRouter.h"

#include "ControlWidgets.h"
#include "DialogKeys.h"
#include "KeyMap.h"
#include "QtConvert.h"
#include "ScrollBarWidget.h"
#include "WindowImpl.h"

#include "platform/ui/Application.h"
#include "platform/ui/Clock.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ToolTip.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace velmora::ui {

namespace {

struct Target {
    Window* window = nullptr;
    unsigned hit = HTNOWHERE;
};

// The nearest widget, from `widget` up within its top-level window, that belongs to one of our
// windows. A toolkit window owned by ours (the colour picker) is not ours.
QWidget* ownedAncestor(QWidget* widget) {
    while (widget != nullptr && windowOfWidget(widget) == nullptr) {
        if (widget->isWindow())
            return nullptr;
        widget = widget->parentWidget();
    }
    return widget;
}

// The control of ours whose open drop-down list (a popup window of the toolkit's own) holds the
// widget; null for any other widget.
QWidget* openListOwner(QWidget* widget) {
    QWidget* popup = widget ? widget->window() : nullptr;
    if (popup == nullptr || popup->windowType() != Qt::Popup)
        return nullptr;
    return ownedAncestor(popup->parentWidget());
}

// Keys belong to our window of the widget, or to the control whose open list has them.
QWidget* keyOwner(QWidget* widget) {
    QWidget* owner = ownedAncestor(widget);
    return owner ? owner : openListOwner(widget);
}

bool isOurControl(const WindowImpl& impl) { return impl.kind != WindowKind::Custom && impl.kind != WindowKind::Dialog; }

Target descend(Window& window, QPoint global) {
    WindowImpl& impl = *liveImpl(window);
    const QPoint local = impl.client->mapFromGlobal(global);
    if (impl.client != impl.frame && !impl.client->rect().contains(local)) {
        const QPoint inFrame = impl.frame->mapFromGlobal(global);
        for (const int bar : {SB_HORZ, SB_VERT})
            if (QScrollBar* widget = impl.bars[bar].widget;
                widget && widget->isVisible() && widget->geometry().contains(inFrame))
                return {&window, bar == SB_HORZ ? HTHSCROLL : HTVSCROLL};
        return {&window, HTBORDER};
    }
    for (Window* child : window.children()) {
        WindowImpl& childImpl = *liveImpl(*child);
        if (childImpl.frame->isHidden() || !childImpl.frame->geometry().contains(local) ||
            isMouseTransparent(childImpl))
            continue;
        // A disabled window takes no mouse input: its parent gets it.
        if (!child->isWindowEnabled())
            return {&window, HTCLIENT};
        return descend(*child, global);
    }
    return {&window, HTCLIENT};
}

Target hitTest(QPoint global) {
    Window* top = nullptr;
    if (QWidget* widget = QApplication::topLevelAt(global))
        top = windowOfWidget(widget);
    if (top == nullptr) {
        const QWidgetList widgets = QApplication::topLevelWidgets();
        for (auto it = widgets.rbegin(); it != widgets.rend() && top == nullptr; ++it)
            if ((*it)->isVisible() && (*it)->frameGeometry().contains(global))
                top = windowOfWidget(*it);
    }
    if (top == nullptr || !top->isWindowEnabled())
        return {};
    return descend(*top, global);
}

unsigned mouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    unsigned flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

unsigned mouseMessage(const QMouseEvent& event) {
    switch (event.type()) {
    case QEvent::MouseMove: return WM_MOUSEMOVE;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Our window classes take no double clicks: the second press is a press.
        return event.button() == Qt::LeftButton    ? WM_LBUTTONDOWN
               : event.button() == Qt::RightButton ? WM_RBUTTONDOWN
                                                   : 0;
    case QEvent::MouseButtonRelease:
        return event.button() == Qt::LeftButton ? WM_LBUTTONUP : event.button() == Qt::RightButton ? WM_RBUTTONUP : 0;
    default: return 0;
    }
}

QWidget* inputWidget(const WindowImpl& impl) { return impl.client; }

// Filters an input message through the application object, then sends it. True when it reached the
// window's default processing, so the toolkit's own control is to see the event as well.
bool deliver(Message& message) {
    if (Application* application = Application::instance(); application && application->preTranslateMessage(message))
        return false;
    if (message.window == nullptr || !message.window->exists())
        return false;
    bool defaultRan = false;
    dispatchMessage(*message.window, message.message, message.wParam, message.lParam, &defaultRan);
    return defaultRan;
}

}  // namespace

InputRouter::InputRouter() = default;

InputRouter* InputRouter::instance() {
    static QPointer<InputRouter> router;
    if (!router && QCoreApplication::instance() != nullptr) {
        router = new InputRouter;
        router->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(router);
    }
    return router;
}

void InputRouter::install() { instance(); }

Window* InputRouter::capture() const {
    Window* window = m_captureWidget ? windowOfWidget(m_captureWidget) : nullptr;
    return window != nullptr && window->exists() ? window : nullptr;
}

void InputRouter::setCapture(Window* window) {
    if (m_captureWidget)
        m_captureWidget->releaseMouse();
    m_captureWidget = nullptr;
    if (WindowImpl* impl = window ? liveImpl(*window) : nullptr) {
        m_captureWidget = inputWidget(*impl);
        m_captureWidget->grabMouse();
    }
}

bool InputRouter::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: return widget && routeMouse(widget, static_cast<QMouseEvent&>(*event));
    case QEvent::Wheel: return widget && routeWheel(widget, static_cast<QWheelEvent&>(*event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return widget && routeKey(widget, static_cast<QKeyEvent&>(*event));
    case QEvent::ShortcutOverride:
        // Claiming the key keeps mnemonics and shortcuts from taking it: it arrives as a key press.
        if (widget && keyOwner(widget)) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::Shortcut: return widget && keyOwner(widget);
    case QEvent::ToolTip: return widget && showDialogToolTip(widget, static_cast<QHelpEvent&>(*event));
    case QEvent::Paint: return widget && paintControl(widget, static_cast<QPaintEvent&>(*event));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (widget)
            reportFocus(widget, event->type() == QEvent::FocusIn);
        return false;
    case QEvent::ApplicationDeactivate: m_altDown = false; return false;
    default: return false;
    }
}

bool InputRouter::routeMouse(QWidget* receiver, QMouseEvent& event) {
    QWidget* owner = ownedAncestor(receiver);
    if (owner == nullptr)
        return false;
    Window* receiverWindow = windowOfWidget(receiver);
    const QPoint global = event.globalPosition().toPoint();
    m_lastPosition = global;
    const bool press = event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
    const bool release = event.type() == QEvent::MouseButtonRelease;

    Target target;
    Window* captured = capture();
    Window* pressed = m_pressedControl ? windowOfWidget(m_pressedControl) : nullptr;
    if (captured != nullptr)
        target = {captured, HTCLIENT};
    else if (pressed != nullptr && pressed->exists() && (event.buttons() != Qt::NoButton || release))
        target = {pressed, HTCLIENT};
    else
        target = hitTest(global);
    if (release && event.buttons() == Qt::NoButton)
        m_pressedControl = nullptr;
    if (target.window == nullptr)
        return windowOfWidget(owner) != nullptr && !isOurControl(*liveImpl(*windowOfWidget(owner)));
    if (press && capturesWhilePressed(*liveImpl(*target.window)))
        m_pressedControl = liveImpl(*target.window)->frame;

    const unsigned message = mouseMessage(event);
    if (captured == nullptr && (message != 0 || event.type() == QEvent::MouseMove)) {
        m_pointerWidget = inputWidget(*liveImpl(*target.window));
        target.window->sendMessage(
            WM_SETCURSOR, reinterpret_cast<WParam>(target.window),
            makeLParam(static_cast<std::int32_t>(target.hit), static_cast<std::int32_t>(message)));
    }
    bool passOn = true;
    if (message != 0 && target.hit == HTCLIENT && target.window->exists()) {
        Point client = toPoint(global);
        target.window->screenToClient(client);
        Message input{target.window,
                      message,
                      mouseFlags(event.buttons(), event.modifiers()),
                      makeLParam(client.x, client.y),
                      getTickCount(),
                      toPoint(global)};
        passOn = deliver(input);
    }
    // The toolkit's control sees its own event when the message took its default course there;
    // a scroll bar of one of our windows always does.
    const WindowImpl* receiverImpl = receiverWindow ? liveImpl(*receiverWindow) : nullptr;
    if (receiverImpl == nullptr)
        return !passOn;
    if (isOurControl(*receiverImpl))
        return !(passOn && target.window == receiverWindow);
    return true;
}

// The wheel goes to the window under the pointer, over its scroll bars too, or to the capturing
// window, and on up the parent chain by default processing. The toolkit's controls never see it: a
// wheel over a drop-down list changes nothing, as on the platform, where it goes to the focus.
bool InputRouter::routeWheel(QWidget* receiver, QWheelEvent& event) {
    if (ownedAncestor(receiver) == nullptr)
        return false;
    const QPoint global = event.globalPosition().toPoint();
    m_lastPosition = global;
    Window* captured = capture();
    const Target target = captured ? Target{captured, HTCLIENT} : hitTest(global);
    if (target.window == nullptr)
        return true;
    const auto flags = static_cast<std::uint16_t>(mouseFlags(event.buttons(), event.modifiers()));
    // The toolkit's horizontal angle is positive to the left, the platform's to the right.
    const QPoint angle = event.angleDelta();
    for (const auto& [message, delta] : {std::pair{WM_MOUSEWHEEL, angle.y()}, std::pair{WM_MOUSEHWHEEL, -angle.x()}}) {
        if (delta == 0 || !target.window->exists())
            continue;
        const auto clamped = static_cast<std::int16_t>(std::clamp(delta, INT16_MIN, INT16_MAX));
        Message input{target.window,
                      message,
                      makeWParam(flags, static_cast<std::uint16_t>(clamped)),
                      makeLParam(global.x(), global.y()),
                      getTickCount(),
                      toPoint(global)};
        deliver(input);
    }
    return true;
}

bool InputRouter::routeKey(QWidget* receiver, QKeyEvent& event) {
    QWidget* owner = ownedAncestor(receiver);
    // An open list's keys are its control's, filtered as every key is; neither the list nor the
    // dialog keys take them there: the lists go by the mouse.
    const bool inOpenList = owner == nullptr;
    if (inOpenList)
        owner = openListOwner(receiver);
    if (owner == nullptr)
        return false;
    const bool press = event.type() == QEvent::KeyPress;
    // The toolkit reports auto-repeat as release-press pairs; the platform as repeated key-downs.
    if (!press && event.isAutoRepeat())
        return true;
    const bool isAlt = event.key() == Qt::Key_Alt || event.key() == Qt::Key_AltGr;
    // Alt's own events carry the Alt modifier inconsistently, so its state comes from its key code.
    bool system = m_altDown;
    if (isAlt) {
        system = true;
        m_altDown = press;
    }
    const unsigned key = virtualKeyOf(event);
    if (key == 0)
        return true;
    std::uint32_t flags = static_cast<std::uint32_t>(event.nativeScanCode() & 0xFF);
    if (system)
        flags |= KF_ALTDOWN;
    if (!press || event.isAutoRepeat())
        flags |= KF_REPEAT;
    if (!press)
        flags |= KF_UP;
    const unsigned message = press ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    Message input{windowOfWidget(owner),  message, key, static_cast<LParam>(1u | flags << 16), getTickCount(),
                  toPoint(m_lastPosition)};
    if (Application* application = Application::instance(); application && application->preTranslateMessage(input))
        return true;
    if (input.window == nullptr || !input.window->exists() ||
        (!inOpenList && handleDialogKey(input, (event.modifiers() & Qt::ShiftModifier) != 0)))
        return true;
    bool defaultRan = false;
    dispatchMessage(*input.window, input.message, input.wParam, input.lParam, &defaultRan);
    // Keys that nothing of ours handled go on to the toolkit's control (typing, Space on a button).
    return inOpenList || !defaultRan;
}

bool InputRouter::showDialogToolTip(QWidget* receiver, QHelpEvent& event) {
    Window* control = windowOfWidget(receiver);
    Window* parent = control ? control->getParent() : nullptr;
    const WindowImpl* parentImpl = parent ? liveImpl(*parent) : nullptr;
    if (parentImpl == nullptr || !parentImpl->toolTipsEnabled)
        return false;
    ToolTipTextW request;
    request.header = {nullptr, reinterpret_cast<std::uintptr_t>(control), TTN_NEEDTEXTW};
    request.flags = TTF_IDISHWND;
    parent->sendMessage(WM_NOTIFY, 0, reinterpret_cast<LParam>(&request));
    const char16_t* text = request.textPointer ? request.textPointer : request.text;
    const QString tip = QString::fromUtf16(text);
    if (tip.isEmpty()) {
        QToolTip::hideText();
    } else {
        QPalette palette = systemPalette();
        QToolTip::setPalette(palette);
        QToolTip::showText(event.globalPos(), tip, receiver);
    }
    return true;
}

bool InputRouter::paintControl(QWidget* receiver, QPaintEvent& event) {
    Window* window = windowOfWidget(receiver);
    WindowImpl* impl = window ? liveImpl(*window) : nullptr;
    if (impl == nullptr || impl->frame != receiver || !isOurControl(*impl))
        return false;
    if (hasHandler(*window, WM_PAINT)) {
        paintThroughBuffer(*impl, *receiver, event.region());
        return true;
    }
    applyControlColors(*impl);
    return false;
}

void InputRouter::reportFocus(QWidget* receiver, bool gained) {
    Window* window = windowOfWidget(receiver);
    if (window == nullptr || !window->exists())
        return;
    if (gained) {
        Window* previous = m_focusWidget ? windowOfWidget(m_focusWidget) : nullptr;
        m_focusWidget = receiver;
        window->sendMessage(WM_SETFOCUS, reinterpret_cast<WParam>(previous != window ? previous : nullptr), 0);
    } else {
        QWidget* next = ownedAncestor(QApplication::focusWidget());
        window->sendMessage(WM_KILLFOCUS, reinterpret_cast<WParam>(next ? windowOfWidget(next) : nullptr), 0);
    }
}

}  // namespace velmora::ui

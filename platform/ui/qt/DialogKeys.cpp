#include "DialogKeys.h"

#include "WindowImpl.h"

#include "platform/ui/Keys.h"
#include "platform/ui/Styles.h"

namespace velmora::ui {

namespace {

bool isPushButton(const Window& window) {
    const WindowImpl* impl = liveImpl(window);
    const std::uint32_t type = impl ? impl->style & BS_TYPEMASK : 0;
    return impl && impl->kind == WindowKind::Button && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

void sendCommand(Window& dialog, int id, bool onlyIfEnabled) {
    Window* control = dialog.getDlgItem(id);
    if (onlyIfEnabled && control != nullptr && !control->isWindowEnabled())
        return;
    dialog.sendMessage(WM_COMMAND, makeWParam(static_cast<std::uint32_t>(id), BN_CLICKED),
                       reinterpret_cast<LParam>(control));
}

// Enter presses the focused push button, else the default push button, else OK.
int defaultCommand(Window& dialog, Window& focus) {
    if (&focus != &dialog && isPushButton(focus))
        return focus.getDlgCtrlID();
    for (Window* child : dialog.children())
        if (isPushButton(*child) && (child->getStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return child->getDlgCtrlID();
    return IDOK;
}

bool takesTab(const Window& window, const Window& dialog) {
    return window.getParent() == &dialog && (window.getStyle() & WS_TABSTOP) && window.isWindowEnabled() &&
           window.isWindowVisible();
}

// Tab order is template order, which is the toolkit's focus chain.
void moveFocus(Window& dialog, Window& focus, bool backwards) {
    WindowImpl* start = liveImpl(focus);
    if (start == nullptr)
        return;
    QWidget* widget = start->client;
    for (int steps = 0; steps < 1000; ++steps) {
        widget = backwards ? widget->previousInFocusChain() : widget->nextInFocusChain();
        if (widget == nullptr || widget == start->client.data())
            return;
        Window* candidate = windowOfWidget(widget);
        if (candidate != nullptr && candidate != &focus && takesTab(*candidate, dialog)) {
            candidate->setFocus();
            return;
        }
    }
}

}  // namespace

bool handleDialogKey(const Message& message, bool shift) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
        return false;
    Window* dialog = message.window->getTopLevel();
    const WindowImpl* impl = dialog ? liveImpl(*dialog) : nullptr;
    if (impl == nullptr || impl->kind != WindowKind::Dialog)
        return false;
    switch (message.wParam) {
    case VK_ESCAPE: sendCommand(*dialog, IDCANCEL, false); return true;
    case VK_RETURN: sendCommand(*dialog, defaultCommand(*dialog, *message.window), true); return true;
    case VK_TAB: moveFocus(*dialog, *message.window, shift); return true;
    case VK_F4:
        if (message.message != WM_SYSKEYDOWN)
            return false;
        dialog->sendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    default: return false;
    }
}

}  // namespace velmora::ui

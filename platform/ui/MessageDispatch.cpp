#include "Window.h"

#include "qt/PostQueue.h"
#include "qt/WindowImpl.h"

namespace velmora::ui {

namespace {

bool matches(const MessageEntry& entry, unsigned message, WParam wParam, LParam lParam) {
    if (message < entry.message || message > entry.lastMessage)
        return false;
    if (!entry.byControl)
        return true;
    std::uint32_t id = 0;
    unsigned code = 0;
    if (message == WM_COMMAND || message == WM_REFLECT_BASE + WM_COMMAND) {
        id = loWord(wParam);
        code = hiWord(wParam);
    } else if (message == WM_NOTIFY || message == WM_REFLECT_BASE + WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NotifyHeader*>(lParam);
        if (header == nullptr)
            return false;
        id = static_cast<std::uint32_t>(wParam);
        code = static_cast<unsigned>(header->code);
    } else {
        return true;
    }
    return code == entry.code && id >= entry.firstId && id <= entry.lastId;
}

bool searchMap(Window& window, unsigned message, WParam wParam, LParam lParam, LResult& result) {
    for (const MessageMap* map = window.messageMap(); map != nullptr; map = map->base)
        for (const MessageEntry& entry : map->entries)
            if (matches(entry, message, wParam, lParam) && entry.thunk(window, message, wParam, lParam, result))
                return true;
    return false;
}

// The control a notification or colour request came from, when it is our child.
Window* reflectionTarget(const Window& parent, unsigned message, LParam lParam) {
    Window* control = nullptr;
    if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NotifyHeader*>(lParam);
        control = header ? header->from : nullptr;
    } else if (message == WM_COMMAND || message == WM_HSCROLL || message == WM_VSCROLL ||
               (message >= WM_CTLCOLORBTN && message <= WM_CTLCOLORSTATIC)) {
        control = reinterpret_cast<Window*>(lParam);
    }
    return control != nullptr && control != &parent && control->exists() && control->getParent() == &parent ? control
                                                                                                            : nullptr;
}

}  // namespace

const MessageMap* Window::classMessageMap() {
    static const MessageMap map{nullptr, {}};
    return &map;
}

LResult dispatchMessage(Window& window, unsigned message, WParam wParam, LParam lParam, bool* defaultRan) {
    WindowImpl* impl = liveImpl(window);
    if (impl == nullptr)
        return 0;
    const unsigned savedMessage = impl->currentMessage;
    const WParam savedWParam = impl->currentWParam;
    const LParam savedLParam = impl->currentLParam;
    const bool savedDefaultRan = impl->defaultRan;
    impl->currentMessage = message;
    impl->currentWParam = wParam;
    impl->currentLParam = lParam;
    impl->defaultRan = false;
    const LResult result = window.windowProc(message, wParam, lParam);
    if (WindowImpl* after = liveImpl(window)) {
        if (defaultRan != nullptr)
            *defaultRan = after->defaultRan;
        after->currentMessage = savedMessage;
        after->currentWParam = savedWParam;
        after->currentLParam = savedLParam;
        after->defaultRan = savedDefaultRan;
    } else if (defaultRan != nullptr) {
        *defaultRan = false;
    }
    return result;
}

LResult Window::sendMessage(unsigned message, WParam wParam, LParam lParam) {
    return dispatchMessage(*this, message, wParam, lParam, nullptr);
}

bool Window::postMessage(unsigned message, WParam wParam, LParam lParam) {
    if (!exists())
        return false;
    return PostQueue::instance().post(*this, message, wParam, lParam);
}

LResult Window::windowProc(unsigned message, WParam wParam, LParam lParam) {
    LResult result = 0;
    if (Window* control = reflectionTarget(*this, message, lParam)) {
        // The control may handle what it told its parent itself.
        if (searchMap(*control, WM_REFLECT_BASE + message, wParam, lParam, result))
            return result;
        if (!exists())
            return 0;
    }
    if (searchMap(*this, message, wParam, lParam, result))
        return result;
    return defWindowProc(message, wParam, lParam);
}

LResult Window::defWindowProc(unsigned message, WParam wParam, LParam lParam) {
    WindowImpl* impl = liveImpl(*this);
    if (impl == nullptr)
        return 0;
    if (message == impl->currentMessage)
        impl->defaultRan = true;
    LResult result = 0;
    bool handled = false;
    switch (impl->kind) {
    case WindowKind::Button: handled = buttonProcedure(*impl, message, wParam, lParam, result); break;
    case WindowKind::Static: handled = staticProcedure(*impl, message, wParam, lParam, result); break;
    case WindowKind::ComboBox: handled = comboBoxProcedure(*impl, message, wParam, lParam, result); break;
    case WindowKind::ScrollBar:
    case WindowKind::SizeGrip: handled = scrollBarProcedure(*impl, message, wParam, lParam, result); break;
    case WindowKind::ToolTip: handled = toolTipProcedure(*impl, message, wParam, lParam, result); break;
    case WindowKind::Dialog: handled = dialogProcedure(*impl, message, wParam, lParam, result); break;
    case WindowKind::Custom: break;
    }
    if (handled)
        return result;
    impl = liveImpl(*this);
    return impl ? commonProcedure(*impl, message, wParam, lParam) : 0;
}

LResult Window::defaultProc() {
    const WindowImpl* impl = liveImpl(*this);
    if (impl == nullptr)
        return 0;
    return defWindowProc(impl->currentMessage, impl->currentWParam, impl->currentLParam);
}

bool Window::preTranslateMessage(Message&) { return false; }

}  // namespace velmora::ui

namespace velmora::ui {

bool hasHandler(const Window& window, unsigned message) {
    for (const MessageMap* map = window.messageMap(); map != nullptr; map = map->base)
        for (const MessageEntry& entry : map->entries)
            if (message >= entry.message && message <= entry.lastMessage)
                return true;
    return false;
}

}  // namespace velmora::ui

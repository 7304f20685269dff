#include "Window.h"
#include "Inspection.h"

#include "Application.h"
#include "Font.h"
#include "Messages.h"
#include "Styles.h"
#include "qt/QtConvert.h"
#include "qt/WindowImpl.h"
#include "qt/WindowWidgets.h"

#include <QApplication>
#include <QTimer>

#include <unordered_map>

namespace velmora::ui {

namespace {

std::unordered_map<const QObject*, Window*>& widgetTable() {
    static std::unordered_map<const QObject*, Window*> table;
    return table;
}

void registerWidget(QWidget* widget, Window& window) { widgetTable()[widget] = &window; }
void unregisterWidget(const QObject* widget) { widgetTable().erase(widget); }

}  // namespace

Qt::WindowFlags topLevelFlags(std::uint32_t style) {
    Qt::WindowFlags flags = Qt::Dialog;
    if ((style & WS_CAPTION) != WS_CAPTION)
        return flags | Qt::FramelessWindowHint;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    if (style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

WindowImpl::~WindowImpl() = default;

Window* windowOfWidget(const QObject* widget) {
    const auto found = widgetTable().find(widget);
    return found == widgetTable().end() ? nullptr : found->second;
}

WindowImpl* liveImpl(const Window& window) {
    WindowImpl* impl = WindowImpl::of(window);
    return impl != nullptr && impl->frame ? impl : nullptr;
}

QWidget* childHost(Window* parent) {
    WindowImpl* impl = parent ? liveImpl(*parent) : nullptr;
    return impl ? impl->client.data() : nullptr;
}

WindowImpl& attachWindow(Window& window, WindowKind kind, QWidget* frame, QWidget* client, Window* parent, int id,
                         std::uint32_t style, std::uint32_t exStyle) {
    auto& slot = WindowImpl::slot(window);
    slot = std::make_unique<WindowImpl>(window, kind);
    WindowImpl& impl = *slot;
    impl.frame = frame;
    impl.client = client;
    impl.parent = parent;
    impl.id = id;
    impl.style = style;
    impl.exStyle = exStyle;
    frame->setObjectName(QString::number(id));
    // Automation, possibly in another module, maps client points through this.
    frame->setProperty(kClientAreaProperty, QVariant::fromValue(static_cast<QObject*>(client)));
    for (QWidget* widget : {frame, client}) {
        registerWidget(widget, window);
        widget->setMouseTracking(true);
        // Each window gets its own mouse messages; nothing bubbles to the parent.
        widget->setAttribute(Qt::WA_NoMousePropagation);
    }
    return impl;
}

Window::Window() = default;

Window::~Window() { destroyWindow(); }

bool Window::createEx(std::uint32_t exStyle, const WindowClass& windowClass, std::string_view text, std::uint32_t style,
                      const Rect& rect, Window* parent, int id) {
    if (exists() || !ensureGuiApplication())
        return false;
    const bool child = (style & WS_CHILD) != 0;
    QWidget* host = childHost(parent);
    if (child && host == nullptr)
        return false;
    QWidget* owner = !child && host != nullptr ? host->window() : host;
    auto* frame = new FrameWidget(owner, child ? Qt::Widget : topLevelFlags(style));
    auto* client = new ClientWidget(frame);
    WindowImpl& impl = attachWindow(*this, WindowKind::Custom, frame, client, parent, id, style & ~WS_VISIBLE, exStyle);
    impl.windowClass = windowClass;
    impl.text = std::string(text);
    if (!child) {
        frame->setPalette(systemPalette());
        frame->setWindowTitle(toQString(text));
        impl.nonClient = requestFrameExtents(*frame);
    }
    if (child)
        frame->setGeometry(toQRect(rect));
    else
        placeTopLevel(impl, toQRect(rect));
    if (sendMessage(WM_CREATE) == -1) {
        destroyWindow();
        return false;
    }
    if (WindowImpl* live = liveImpl(*this))
        syncGeometry(*live);
    if (style & WS_DISABLED)
        enableWindow(false);
    if (style & WS_VISIBLE)
        showWindow(SW_SHOW);
    return exists();
}

bool Window::destroyWindow() {
    WindowImpl* impl = liveImpl(*this);
    if (impl == nullptr) {
        m_impl.reset();
        return false;
    }
    if (getCapture() == this)
        releaseCapture();
    sendMessage(WM_DESTROY);
    for (Window* child : children())
        child->destroyWindow();
    impl = liveImpl(*this);
    if (impl == nullptr)
        return true;
    for (auto& [id, timer] : impl->timers)
        delete timer;
    impl->timers.clear();
    forgetQueuedFor(*this);
    QWidget* frame = impl->frame;
    unregisterWidget(impl->frame);
    unregisterWidget(impl->client);
    m_impl.reset();
    // Deleted later: the widget may be in the middle of delivering the event that led here.
    frame->hide();
    frame->deleteLater();
    return true;
}

bool Window::exists() const { return liveImpl(*this) != nullptr; }

bool Window::subclassDlgItem(int id, Window* parent) {
    if (exists() || parent == nullptr)
        return false;
    Window* current = parent->getDlgItem(id);
    if (current == nullptr || current == this)
        return false;
    m_impl = std::move(WindowImpl::slot(*current));
    m_impl->owner = this;
    registerWidget(m_impl->frame, *this);
    registerWidget(m_impl->client, *this);
    preSubclassWindow();
    return true;
}

int Window::getDlgCtrlID() const {
    const WindowImpl* impl = liveImpl(*this);
    return impl ? impl->id : 0;
}

Window* Window::getParent() const {
    const WindowImpl* impl = liveImpl(*this);
    return impl && impl->parent && impl->parent->exists() ? impl->parent : nullptr;
}

Window* Window::getTopLevel() const {
    if (!exists())
        return nullptr;
    const Window* window = this;
    while ((window->getStyle() & WS_CHILD) && window->getParent() != nullptr)
        window = window->getParent();
    return const_cast<Window*>(window);
}

Window* Window::getDlgItem(int id) const {
    for (Window* child : children())
        if (child->getDlgCtrlID() == id)
            return child;
    return nullptr;
}

std::vector<Window*> Window::children() const {
    std::vector<Window*> result;
    const WindowImpl* impl = liveImpl(*this);
    if (impl == nullptr || !impl->client)
        return result;
    const QObjectList& objects = impl->client->children();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        Window* child = windowOfWidget(*it);
        const WindowImpl* childImpl = child ? liveImpl(*child) : nullptr;
        if (childImpl != nullptr && childImpl->frame == *it && child->getParent() == this)
            result.push_back(child);
    }
    return result;
}

std::uint32_t Window::getStyle() const {
    const WindowImpl* impl = liveImpl(*this);
    return impl ? impl->style : 0;
}

bool Window::modifyStyle(std::uint32_t remove, std::uint32_t add) {
    WindowImpl* impl = liveImpl(*this);
    if (impl == nullptr)
        return false;
    const std::uint32_t style = (impl->style & ~remove) | add;
    if (style == impl->style)
        return false;
    impl->style = style;
    return true;
}

bool Window::isZoomed() const {
    const WindowImpl* impl = liveImpl(*this);
    return impl != nullptr && impl->frame->isWindow() && impl->frame->isMaximized();
}

bool Window::showWindow(int command) {
    WindowImpl* impl = liveImpl(*this);
    if (impl == nullptr)
        return false;
    const bool wasVisible = (impl->style & WS_VISIBLE) != 0;
    QWidget* frame = impl->frame;
    if (command == SW_HIDE) {
        impl->style &= ~WS_VISIBLE;
        if (wasVisible)
            sendMessage(WM_SHOWWINDOW, 0, 0);
        frame->hide();
        return wasVisible;
    }
    impl->style |= WS_VISIBLE;
    impl->updatePending = true;
    if (!wasVisible)
        sendMessage(WM_SHOWWINDOW, 1, 0);
    impl = liveImpl(*this);
    if (impl == nullptr)
        return wasVisible;
    frame->setAttribute(Qt::WA_ShowWithoutActivating, command == SW_SHOWNOACTIVATE);
    if (frame->isWindow() && command == SW_SHOWMAXIMIZED)
        frame->showMaximized();
    else if (frame->isWindow() && command == SW_SHOWMINIMIZED)
        frame->showMinimized();
    else if (frame->isWindow() && command == SW_RESTORE)
        frame->showNormal();
    else
        frame->show();
    if (frame->isWindow() && command != SW_SHOWNOACTIVATE)
        frame->activateWindow();
    return wasVisible;
}

bool Window::isWindowVisible() const {
    const WindowImpl* impl = liveImpl(*this);
    return impl != nullptr && impl->frame->isVisible();
}

bool Window::enableWindow(bool enable) {
    WindowImpl* impl = liveImpl(*this);
    if (impl == nullptr)
        return false;
    const bool wasDisabled = (impl->style & WS_DISABLED) != 0;
    if (wasDisabled != enable)
        return wasDisabled;
    if (enable)
        impl->style &= ~WS_DISABLED;
    else
        impl->style |= WS_DISABLED;
    impl->frame->setEnabled(enable);
    sendMessage(WM_ENABLE, enable ? 1 : 0, 0);
    return wasDisabled;
}

bool Window::isWindowEnabled() const {
    const WindowImpl* impl = liveImpl(*this);
    return impl != nullptr && (impl->style & WS_DISABLED) == 0;
}

void Window::setWindowText(std::string_view text) {
    if (!exists())
        return;
    const std::string copy(text);
    sendMessage(WM_SETTEXT, 0, reinterpret_cast<LParam>(copy.c_str()));
}

std::string Window::getWindowText() const {
    const WindowImpl* impl = liveImpl(*this);
    return impl ? impl->text : std::string();
}

void Window::setFont(const Font* font, bool redraw) {
    sendMessage(WM_SETFONT, reinterpret_cast<WParam>(font), redraw ? 1 : 0);
}

const Font* Window::getFont() const {
    const WindowImpl* impl = liveImpl(*this);
    return impl ? impl->font : nullptr;
}

void Window::setIcon(const Icon* icon, bool big) {
    sendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LParam>(icon));
}

}  // namespace velmora::ui

#include "Messages.h"
#include "Styles.h"
#include "SystemMetrics.h"
#include "Window.h"
#include "qt/ControlWidgets.h"
#include "qt/QtConvert.h"
#include "qt/ScrollBarWidget.h"
#include "qt/WindowImpl.h"

#include <QFrame>
#include <QWindow>

#include <algorithm>

namespace velmora::ui {

namespace {

// Where the client area starts inside a control's widget (its frame line, if any).
QPoint clientOffset(const WindowImpl& impl) {
    if (impl.client != impl.frame)
        return QPoint(0, 0);
    if (const auto* frame = qobject_cast<const QFrame*>(impl.frame.data()))
        return QPoint(frame->frameWidth(), frame->frameWidth());
    return QPoint(0, 0);
}

QSize nonClientSize(const WindowImpl& impl) {
    return {impl.nonClient.left + impl.nonClient.right, impl.nonClient.top + impl.nonClient.bottom};
}

QRect windowRectInParent(const WindowImpl& impl) {
    return impl.frame->isWindow() ? windowFromClientRect(impl, impl.frame->geometry()) : impl.frame->geometry();
}

void applyTrackLimits(WindowImpl& impl) {
    QWidget* frame = impl.frame;
    if (!frame->isWindow())
        return;
    const QSize extra = nonClientSize(impl);
    if ((impl.style & WS_THICKFRAME) == 0) {
        if (frame->minimumSize() != frame->size() || frame->maximumSize() != frame->size())
            frame->setFixedSize(frame->size());
        return;
    }
    MinMaxInfo info;
    info.maxSize = {getSystemMetrics(SM_CXSCREEN), getSystemMetrics(SM_CYSCREEN)};
    info.minTrackSize = {136, 39};
    info.maxTrackSize = {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    impl.owner->sendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LParam>(&info));
    if (liveImpl(*impl.owner) != &impl)
        return;
    const QSize minimum(std::max(0, info.minTrackSize.x - extra.width()),
                        std::max(0, info.minTrackSize.y - extra.height()));
    if (frame->minimumSize() != minimum)
        frame->setMinimumSize(minimum);
}

}  // namespace

// The toolkit's own frame geometry is never used: the window manager changes it after the window
// is shown.
QRect windowFromClientRect(const WindowImpl& impl, const QRect& client) {
    const FrameExtents& extents = impl.nonClient;
    return client.adjusted(-extents.left, -extents.top, extents.right, extents.bottom);
}

QRect clientFromWindowRect(const WindowImpl& impl, const QRect& window) {
    const FrameExtents& extents = impl.nonClient;
    return window.adjusted(extents.left, extents.top, -extents.right, -extents.bottom);
}

void placeTopLevel(WindowImpl& impl, const QRect& window) {
    // By the client area, which the toolkit then places with static gravity: a window manager keeps
    // it exactly there whether its frame is on the window yet or not. Placing by the frame's corner
    // instead lands off by the frame when the manager is still framing the window.
    const QRect client = clientFromWindowRect(impl, window);
    impl.frame->setGeometry(client);
    if (QWindow* handle = impl.frame->windowHandle())
        handle->setGeometry(client);
}

int edgeThickness(const WindowImpl& impl) {
    if (impl.kind != WindowKind::Custom && impl.kind != WindowKind::Dialog)
        return 0;
    int thickness = (impl.style & WS_CAPTION) == WS_BORDER ? 1 : 0;
    if (impl.exStyle & WS_EX_CLIENTEDGE)
        thickness += 2;
    if (impl.exStyle & WS_EX_STATICEDGE)
        thickness += 1;
    return thickness;
}

void syncGeometry(WindowImpl& impl) {
    Window& window = *impl.owner;
    QWidget* frame = impl.frame;
    QSize clientSize = frame->size();
    if (impl.client != impl.frame) {
        const int edge = edgeThickness(impl);
        const int bar = getSystemMetrics(SM_CXVSCROLL);
        const bool vertical = impl.bars[SB_VERT].visible;
        const bool horizontal = impl.bars[SB_HORZ].visible;
        const Rect whole = window.getClientRectWithoutScrollBars();
        const int width = std::max(0, whole.right - (vertical ? bar : 0));
        const int height = std::max(0, whole.bottom - (horizontal ? bar : 0));
        impl.client->setGeometry(edge, edge, width, height);
        if (QScrollBar* widget = impl.bars[SB_VERT].widget) {
            widget->setGeometry(edge + width, edge, bar, height);
            widget->setVisible(vertical);
        }
        if (QScrollBar* widget = impl.bars[SB_HORZ].widget) {
            widget->setGeometry(edge, edge + height, width, bar);
            widget->setVisible(horizontal);
        }
        clientSize = QSize(width, height);
    } else {
        const QPoint offset = clientOffset(impl);
        clientSize -= QSize(2 * offset.x(), 2 * offset.y());
    }
    const Size size{clientSize.width(), clientSize.height()};
    QPoint origin = impl.client->mapTo(frame, clientOffset(impl)) + frame->pos();
    if (frame->isWindow())
        origin = impl.client->mapToGlobal(clientOffset(impl));
    const Point place{origin.x(), origin.y()};
    if (size != impl.reportedSize) {
        impl.reportedSize = size;
        const unsigned type = frame->isWindow() && frame->isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
        window.sendMessage(WM_SIZE, type, makeLParam(size.cx, size.cy));
        if (WindowImpl* live = liveImpl(window))
            applyTrackLimits(*live);
    }
    WindowImpl* live = liveImpl(window);
    if (live != nullptr && place != live->reportedOrigin) {
        live->reportedOrigin = place;
        window.sendMessage(WM_MOVE, 0, makeLParam(place.x, place.y));
    }
}

Rect Window::getClientRect() const {
    const WindowImpl* impl = liveImpl(*this);
    if (impl == nullptr)
        return {};
    if (impl->client != impl->frame)
        return {0, 0, impl->client->width(), impl->client->height()};
    const QPoint offset = clientOffset(*impl);
    return {0, 0, std::max(0, impl->frame->width() - 2 * offset.x()),
            std::max(0, impl->frame->height() - 2 * offset.y())};
}

Rect Window::getClientRectWithoutScrollBars() const {
    const WindowImpl* impl = liveImpl(*this);
    if (impl == nullptr || impl->client == impl->frame)
        return getClientRect();
    const int edge = edgeThickness(*impl);
    return {0, 0, std::max(0, impl->frame->width() - 2 * edge), std::max(0, impl->frame->height() - 2 * edge)};
}

Rect Window::getWindowRect() const {
    const WindowImpl* impl = liveImpl(*this);
    if (impl == nullptr)
        return {};
    if (impl->frame->isWindow())
        return toRect(windowFromClientRect(*impl, impl->frame->geometry()));
    return toRect(QRect(impl->frame->mapToGlobal(QPoint(0, 0)), impl->frame->size()));
}

void Window::clientToScreen(Point& point) const {
    if (const WindowImpl* impl = liveImpl(*this))
        point = toPoint(impl->client->mapToGlobal(toQPoint(point) + clientOffset(*impl)));
}

void Window::screenToClient(Point& point) const {
    if (const WindowImpl* impl = liveImpl(*this))
        point = toPoint(impl->client->mapFromGlobal(toQPoint(point)) - clientOffset(*impl));
}

void Window::clientToScreen(Rect& rect) const {
    Point topLeft{rect.left, rect.top};
    Point bottomRight{rect.right, rect.bottom};
    clientToScreen(topLeft);
    clientToScreen(bottomRight);
    rect = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void Window::screenToClient(Rect& rect) const {
    Point topLeft{rect.left, rect.top};
    Point bottomRight{rect.right, rect.bottom};
    screenToClient(topLeft);
    screenToClient(bottomRight);
    rect = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

bool Window::moveWindow(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, bool repaint) {
    const bool moved = setWindowPos(ZOrder::Keep, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (moved && repaint)
        invalidate();
    return moved;
}

bool Window::moveWindow(const Rect& rect, bool repaint) {
    return moveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
}

bool Window::setWindowPos(ZOrder order, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                          std::uint32_t flags) {
    WindowImpl* impl = liveImpl(*this);
    if (impl == nullptr)
        return false;
    QWidget* frame = impl->frame;
    const QRect current = windowRectInParent(*impl);
    const QPoint place = flags & SWP_NOMOVE ? current.topLeft() : QPoint(x, y);
    QSize size = flags & SWP_NOSIZE ? current.size() : QSize(std::max(0, width), std::max(0, height));
    if (!(flags & SWP_NOSIZE))
        size.setHeight(controlHeightFor(*impl, size.height()));
    if (frame->isWindow()) {
        // The code may size a window beyond what the user may drag it to; the limits come back after.
        frame->setMinimumSize(0, 0);
        frame->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        placeTopLevel(*impl, QRect(place, size));
    } else {
        frame->setGeometry(QRect(place, size));
    }
    if (!(flags & SWP_NOZORDER)) {
        if (order == ZOrder::Top)
            frame->raise();
        else if (order == ZOrder::Bottom)
            frame->lower();
    }
    syncGeometry(*impl);
    if (WindowImpl* live = liveImpl(*this); live != nullptr && frame->isWindow())
        applyTrackLimits(*live);
    if (flags & SWP_SHOWWINDOW)
        showWindow(SW_SHOWNOACTIVATE);
    else if (flags & SWP_HIDEWINDOW)
        showWindow(SW_HIDE);
    return true;
}

}  // namespace velmora::ui

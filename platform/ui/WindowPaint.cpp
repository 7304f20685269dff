#include "Styles.h"
#include "Window.h"
#include "qt/PostQueue.h"
#include "qt/QtConvert.h"
#include "qt/ScreenImage.h"
#include "qt/WindowImpl.h"

#include "platform/gdi/BitmapInfo.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPainter>
#include <QWindow>

namespace velmora::ui {

namespace {

// The paint buffer follows the client size; a new one needs erasing first.
void ensurePaintBuffer(WindowImpl& impl, int width, int height) {
    if (impl.paintBitmap && impl.paintBitmap->width() == width && impl.paintBitmap->height() == height)
        return;
    impl.paintBitmap.reset();
    if (width <= 0 || height <= 0)
        return;
    gdi::BitmapInfo info;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biBitCount = 24;
    std::uint8_t* bits = nullptr;
    impl.paintBitmap = gdi::createDIBSection(nullptr, info, gdi::DIB_RGB_COLORS, &bits);
    impl.screenImage = makeScreenImage(width, height);
    impl.erasePending = true;
}

QWidget* paintTarget(const WindowImpl& impl) { return impl.client; }

// A window that has just been shown is drawn only once the display has exposed it.
void waitUntilExposed(QWidget& widget) {
    QWindow* handle = widget.window()->windowHandle();
    if (handle == nullptr || handle->isExposed() || !widget.isVisible())
        return;
    const PostQueue::Hold hold;
    QDeadlineTimer deadline(1000);
    while (!handle->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 20);
}

}  // namespace

// The window paints the region's bounding rectangle; only the region's own rectangles go on to the
// toolkit, which shows nothing else of this paint (two scroll bars are an L whose bounds are the
// whole view).
void paintThroughBuffer(WindowImpl& impl, QWidget& target, const QRegion& region) {
    const QRect area = region.boundingRect();
    Window& window = *impl.owner;
    const QSize size = target.size();
    ensurePaintBuffer(impl, size.width(), size.height());
    if (!impl.paintBitmap)
        return;
    impl.inPaintMessage = true;
    impl.updatePending = false;
    impl.paintRect = toRect(area.intersected(target.rect()));
    dispatchMessage(window, WM_PAINT, 0, 0, nullptr);
    WindowImpl* after = liveImpl(window);
    if (after == nullptr || !after->paintBitmap)
        return;
    after->inPaintMessage = false;
    QPainter painter(&target);
    for (const QRect& rect : region) {
        widenInto(*after->paintBitmap, rect, after->screenImage);
        painter.drawImage(rect.topLeft(), after->screenImage, rect);
    }
}

void Window::invalidate(bool erase) { invalidateRect(nullptr, erase); }

void Window::invalidateRect(const Rect* rect, bool erase) {
    WindowImpl* impl = liveImpl(*this);
    if (impl == nullptr)
        return;
    impl->erasePending = impl->erasePending || erase;
    impl->updatePending = true;
    QWidget* target = paintTarget(*impl);
    if (rect == nullptr)
        target->update();
    else
        target->update(toQRect(*rect));
}

void Window::updateWindow() {
    WindowImpl* impl = liveImpl(*this);
    if (impl == nullptr)
        return;
    if (!impl->updatePending)
        return;
    QWidget* target = paintTarget(*impl);
    waitUntilExposed(*target);
    if (liveImpl(*this) == impl)
        target->repaint();
}

void Window::scrollWindow(std::int32_t dx, std::int32_t dy, const Rect& area) {
    WindowImpl* impl = liveImpl(*this);
    if (impl == nullptr)
        return;
    impl->updatePending = true;
    paintTarget(*impl)->scroll(dx, dy, toQRect(area));
}

bool Window::redrawWindow(const Rect* rect, std::uint32_t flags) {
    if (!exists())
        return false;
    if (flags & RDW_INVALIDATE)
        invalidateRect(rect, (flags & RDW_ERASE) != 0);
    if (flags & RDW_UPDATENOW)
        updateWindow();
    return true;
}

gdi::DeviceContext* Window::beginPaint(PaintStruct& paint) {
    paint = {};
    WindowImpl* impl = liveImpl(*this);
    if (impl == nullptr)
        return nullptr;
    const QWidget* target = paintTarget(*impl);
    ensurePaintBuffer(*impl, target->width(), target->height());
    if (!impl->paintBitmap)
        return nullptr;
    // A fresh context each time: what the last paint selected or clipped does not carry over.
    impl->paintDC = gdi::createCompatibleDC(nullptr);
    impl->paintDC->selectBitmap(impl->paintBitmap.get());
    const Rect area = impl->inPaintMessage ? impl->paintRect : Rect{};
    impl->paintDC->setClipRegion(gdi::Region(area));
    paint.dc = impl->paintDC.get();
    paint.paint = area;
    if (impl->inPaintMessage && impl->erasePending) {
        impl->erasePending = false;
        paint.erase = sendMessage(WM_ERASEBKGND, reinterpret_cast<WParam>(paint.dc), 0) == 0;
        if (liveImpl(*this) != impl)
            return nullptr;
    }
    return paint.dc;
}

void Window::endPaint(const PaintStruct&) {}

}  // namespace velmora::ui

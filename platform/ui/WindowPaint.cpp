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

// The buffer a paint draws into: the one the window lent, while it covers the client area (a
// view's buffer stays as large as the area without its scroll bars); else one of the layer's own
// that follows the client size (a new one needs erasing first).
gdi::Bitmap* ensurePaintBuffer(WindowImpl& impl, int width, int height) {
    if (impl.lentBitmap != nullptr && impl.lentBitmap->width() >= width && impl.lentBitmap->height() >= height) {
        impl.paintBitmap.reset();
        return impl.lentBitmap;
    }
    if (impl.paintBitmap && impl.paintBitmap->width() == width && impl.paintBitmap->height() == height)
        return impl.paintBitmap.get();
    impl.paintBitmap.reset();
    if (width <= 0 || height <= 0)
        return nullptr;
    gdi::BitmapInfo info;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biBitCount = 24;
    std::uint8_t* bits = nullptr;
    impl.paintBitmap = gdi::createDIBSection(nullptr, info, gdi::DIB_RGB_COLORS, &bits);
    impl.erasePending = true;
    return impl.paintBitmap.get();
}

// Where the paint goes straight into the toolkit's backing store, the region's pixels are widened
// into it; elsewhere (a grab, a scaled screen) through an image of the client's size drawn there.
void showPainted(WindowImpl& impl, QWidget& target, const gdi::Bitmap& painted, const QRegion& region) {
    QPainter painter(&target);
    QPoint offset;
    QRegion allowed;
    if (QImage* store = backingStoreImage(painter, target, offset, allowed)) {
        for (const QRect& rect : region.translated(offset).intersected(allowed))
            widenInto(painted, rect.translated(-offset), *store, offset);
        return;
    }
    if (impl.screenImage.size() != target.size())
        impl.screenImage = makeScreenImage(target.width(), target.height());
    for (const QRect& rect : region) {
        widenInto(painted, rect, impl.screenImage);
        painter.drawImage(rect.topLeft(), impl.screenImage, rect);
    }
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
    if (ensurePaintBuffer(impl, size.width(), size.height()) == nullptr)
        return;
    impl.inPaintMessage = true;
    impl.updatePending = false;
    impl.paintRect = toRect(area.intersected(target.rect()));
    dispatchMessage(window, WM_PAINT, 0, 0, nullptr);
    WindowImpl* after = liveImpl(window);
    if (after == nullptr)
        return;
    after->inPaintMessage = false;
    if (const gdi::Bitmap* painted = ensurePaintBuffer(*after, size.width(), size.height()))
        showPainted(*after, target, *painted, region);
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
    gdi::Bitmap* buffer = ensurePaintBuffer(*impl, target->width(), target->height());
    if (buffer == nullptr)
        return nullptr;
    // A fresh context each time: what the last paint selected or clipped does not carry over.
    impl->paintDC = gdi::createCompatibleDC(nullptr);
    impl->paintDC->selectBitmap(buffer);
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

void Window::lendPaintBuffer(gdi::Bitmap* bitmap) {
    WindowImpl* impl = liveImpl(*this);
    if (impl == nullptr || impl->lentBitmap == bitmap)
        return;
    impl->lentBitmap = bitmap;
    impl->erasePending = true;
}

}  // namespace velmora::ui

#include "ScreenImage.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace velmora::ui {

namespace {

constexpr std::uint32_t kOpaque = 0xff000000u;

std::uint32_t load32(const std::uint8_t* bytes) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Four blue-green-red pixels are three little-endian words: widening them from whole words
// instead of byte by byte takes a third of the time. Other byte orders go byte by byte.
void widenRow(const std::uint8_t* in, std::uint32_t* out, std::size_t count) {
    std::size_t x = 0;
    for (; std::endian::native == std::endian::little && x + 4 <= count; x += 4, in += 12) {
        const std::uint32_t a = load32(in);
        const std::uint32_t b = load32(in + 4);
        const std::uint32_t c = load32(in + 8);
        out[x] = kOpaque | (a & 0xffffffu);
        out[x + 1] = kOpaque | a >> 24 | (b & 0xffffu) << 8;
        out[x + 2] = kOpaque | b >> 16 | (c & 0xffu) << 16;
        out[x + 3] = kOpaque | c >> 8;
    }
    for (; x < count; ++x, in += 3)
        out[x] = kOpaque | std::uint32_t{in[2]} << 16 | std::uint32_t{in[1]} << 8 | in[0];
}

bool holdsOpaque32BitPixels(const QImage& image) {
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: return true;
    default: return false;
    }
}

}  // namespace

QImage makeScreenImage(int width, int height) { return QImage(width, height, QImage::Format_RGB32); }

void widenInto(const gdi::Bitmap& bitmap, const QRect& area, QImage& image, QPoint offset) {
    const QRect bounded =
        area.intersected(QRect(0, 0, bitmap.width(), bitmap.height())).intersected(image.rect().translated(-offset));
    if (bounded.isEmpty())
        return;
    const auto count = static_cast<std::size_t>(bounded.width());
    std::uint8_t* const bits = image.bits();
    const auto stride = static_cast<std::size_t>(image.bytesPerLine());
    for (int y = bounded.top(); y <= bounded.bottom(); ++y) {
        const std::uint8_t* in = bitmap.pictureRow(y) + static_cast<std::size_t>(bounded.left()) * 3;
        auto* out = reinterpret_cast<std::uint32_t*>(bits + static_cast<std::size_t>(y + offset.y()) * stride) +
                    (bounded.left() + offset.x());
        widenRow(in, out, count);
    }
}

QImage* backingStoreImage(QPainter& painter, const QWidget& widget, QPoint& offset, QRegion& allowed) {
    QPaintEngine* engine = painter.paintEngine();
    QBackingStore* store = widget.backingStore();
    if (engine == nullptr || store == nullptr || painter.hasClipping())
        return nullptr;
    QPaintDevice* device = engine->paintDevice();
    if (device == nullptr || device != store->paintDevice() || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QTransform transform = painter.deviceTransform();
    if (!holdsOpaque32BitPixels(*image) || image->devicePixelRatio() != 1.0 ||
        transform.type() > QTransform::TxTranslate || transform.dx() != std::trunc(transform.dx()) ||
        transform.dy() != std::trunc(transform.dy()))
        return nullptr;
    allowed = engine->systemClip();
    if (allowed.isEmpty())
        return nullptr;
    offset = QPoint(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
    return image;
}

}  // namespace velmora::ui

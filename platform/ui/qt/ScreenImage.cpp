#include "ScreenImage.h"

#include <algorithm>
#include <cstdint>

namespace velmora::ui {

QImage makeScreenImage(int width, int height) { return QImage(width, height, QImage::Format_RGB32); }

void widenInto(const gdi::Bitmap& bitmap, const QRect& area, QImage& image) {
    const QRect bounded = area.intersected(
        QRect(0, 0, std::min(bitmap.width(), image.width()), std::min(bitmap.height(), image.height())));
    const auto count = static_cast<std::size_t>(bounded.width());
    std::uint8_t* const bits = image.bits();
    const auto stride = static_cast<std::size_t>(image.bytesPerLine());
    for (int y = bounded.top(); y <= bounded.bottom(); ++y) {
        const std::uint8_t* in = bitmap.pictureRow(y) + static_cast<std::size_t>(bounded.left()) * 3;
        auto* out = reinterpret_cast<std::uint32_t*>(bits + static_cast<std::size_t>(y) * stride) + bounded.left();
        for (std::size_t x = 0; x < count; ++x, in += 3)
            out[x] = 0xff000000u | std::uint32_t{in[2]} << 16 | std::uint32_t{in[1]} << 8 | in[0];
    }
}

}  // namespace velmora::ui

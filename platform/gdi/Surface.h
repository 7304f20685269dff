#pragma once

#include "Color.h"
#include "DeviceContext.h"

#include <cstddef>
#include <cstdint>

namespace velmora::gdi {

// What the drawing operations share: where a context may draw and how a colour lands in a pixel.
// Only 24-bit bitmaps are drawn into.

inline bool isColourTarget(const DeviceContext& context) {
    const Bitmap* bitmap = context.selectedBitmap();
    return bitmap != nullptr && bitmap->bitCount() == 24;
}

inline std::uint8_t* pixelAt(const Bitmap& bitmap, std::int32_t x, std::int32_t y) {
    return bitmap.pictureRow(y) + static_cast<std::size_t>(x) * 3;
}

struct Bgr {
    std::uint8_t blue, green, red;
};

constexpr Bgr toBgr(ColorRef color) {
    return {static_cast<std::uint8_t>(color >> 16), static_cast<std::uint8_t>(color >> 8),
            static_cast<std::uint8_t>(color)};
}

// Calls draw(piece) for each non-empty part of `area` inside the bitmap and the clipping region.
template <typename Draw>
void forEachDrawablePiece(const DeviceContext& context, const Rect& area, Draw&& draw) {
    const Rect visible = intersection(area, context.bounds());
    if (visible.isEmpty())
        return;
    const Region* clip = context.clipRegion();
    if (clip == nullptr) {
        draw(visible);
        return;
    }
    for (const Rect& piece : clip->rects()) {
        const Rect part = intersection(visible, piece);
        if (!part.isEmpty())
            draw(part);
    }
}

inline bool isDrawable(const DeviceContext& context, std::int32_t x, std::int32_t y) {
    const Region* clip = context.clipRegion();
    return context.bounds().contains(x, y) && (clip == nullptr || clip->contains(x, y));
}

}  // namespace velmora::gdi

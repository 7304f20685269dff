#include "Fill.h"

#include "Surface.h"

#include <cstring>

namespace velmora::gdi {

namespace {

void fillPiece(const Bitmap& bitmap, const Rect& piece, Bgr colour) {
    // Lay the colour down once, then copy that row: the fill sits in every paint of the view.
    std::uint8_t* first = pixelAt(bitmap, piece.left, piece.top);
    const std::size_t bytes = static_cast<std::size_t>(piece.right - piece.left) * 3;
    for (std::size_t i = 0; i < bytes; i += 3) {
        first[i] = colour.blue;
        first[i + 1] = colour.green;
        first[i + 2] = colour.red;
    }
    for (std::int32_t y = piece.top + 1; y < piece.bottom; ++y)
        std::memcpy(pixelAt(bitmap, piece.left, y), first, bytes);
}

void fillClipped(DeviceContext& context, const Rect& rect, ColorRef color) {
    const Bitmap& bitmap = *context.selectedBitmap();
    forEachDrawablePiece(context, rect, [&](const Rect& piece) { fillPiece(bitmap, piece, toBgr(color)); });
}

}  // namespace

bool fillRect(DeviceContext& context, const Rect& rect, const Brush& brush) {
    if (!isColourTarget(context))
        return false;
    fillClipped(context, rect, brush.color);
    return true;
}

bool fillRgn(DeviceContext& context, const Region& region, const Brush& brush) {
    if (!isColourTarget(context))
        return false;
    for (const Rect& rect : region.rects())
        fillClipped(context, rect, brush.color);
    return true;
}

void draw3dRect(DeviceContext& context, const Rect& rect, ColorRef topLeft, ColorRef bottomRight) {
    if (!isColourTarget(context) || rect.isEmpty())
        return;
    fillClipped(context, {rect.left, rect.top, rect.right - 1, rect.top + 1}, topLeft);
    fillClipped(context, {rect.left, rect.top, rect.left + 1, rect.bottom - 1}, topLeft);
    fillClipped(context, {rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
    fillClipped(context, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
}

}  // namespace velmora::gdi

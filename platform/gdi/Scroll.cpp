#include "Scroll.h"

#include "Surface.h"

#include <cstring>

namespace velmora::gdi {

bool scrollDC(DeviceContext& context, std::int32_t dx, std::int32_t dy, const Rect& area) {
    if (!isColourTarget(context))
        return false;
    const Rect bounded = intersection(area, context.bounds());
    const Rect to =
        intersection({bounded.left + dx, bounded.top + dy, bounded.right + dx, bounded.bottom + dy}, bounded);
    if (to.isEmpty())
        return true;
    const Bitmap& bitmap = *context.selectedBitmap();
    const auto bytes = static_cast<std::size_t>(to.right - to.left) * 3;
    // Rows are taken in the order that reads each source row before it is written over.
    const bool downwards = dy > 0;
    for (std::int32_t i = 0; i < to.bottom - to.top; ++i) {
        const std::int32_t y = downwards ? to.bottom - 1 - i : to.top + i;
        std::memmove(pixelAt(bitmap, to.left, y), pixelAt(bitmap, to.left - dx, y - dy), bytes);
    }
    return true;
}

}  // namespace velmora::gdi

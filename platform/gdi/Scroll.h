#pragma once

#include "DeviceContext.h"
#include "Rect.h"

#include <cstdint>

namespace velmora::gdi {

// Moves the pixels of `area` (clipped to the selected bitmap) by dx, dy within it, as scrolling
// moves what a window shows: what moves out of the area is dropped, and the part of the area
// nothing moves into keeps its pixels. The clipping region does not apply. False, with nothing
// moved, without a 24-bit bitmap.
bool scrollDC(DeviceContext& context, std::int32_t dx, std::int32_t dy, const Rect& area);

}  // namespace velmora::gdi

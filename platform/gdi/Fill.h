#pragma once

#include "Color.h"
#include "DeviceContext.h"
#include "Rect.h"
#include "Region.h"

namespace velmora::gdi {

struct Brush {
    ColorRef color = 0;
};

// Fills paint whole pixels with the brush colour whatever the raster-operation mode, inside the
// bitmap and the clipping region. False when the context has no 24-bit bitmap.
bool fillRect(DeviceContext& context, const Rect& rect, const Brush& brush);
bool fillRgn(DeviceContext& context, const Region& region, const Brush& brush);

// The rectangle's outline, one pixel wide: top and left edges in `topLeft`, bottom and right edges
// in `bottomRight`, which also takes the top-right and bottom-left corners.
void draw3dRect(DeviceContext& context, const Rect& rect, ColorRef topLeft, ColorRef bottomRight);

}  // namespace velmora::gdi

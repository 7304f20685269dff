#pragma once

#include "gimp/DrawableArea.h"
#include "host/DocumentImage.h"

#include <cstdint>
#include <vector>

namespace velmora::gimp {

// The filter's colours for the area (`result`, 8-bit) written over the drawable at its own
// precision, its alpha kept as it was. Through the shadow buffer, which GIMP merges with the
// selection's shape and feathering: nothing changes outside the selection. One undo step.
void writeColours(const DrawableArea& area, const host::DocumentImage& result);

// `alpha`, one byte per pixel of the area, row by row, written into the layer's mask, which is
// added (hiding everything) when the layer has none; the pixels stay. One undo step.
void writeLayerMask(gint32 image, const DrawableArea& area, const std::vector<std::uint8_t>& alpha);

}  // namespace velmora::gimp

#pragma once

#include "DeviceContext.h"

#include <cstdint>

namespace velmora::gdi {

// Draws part of the ellipse inscribed in the rectangle (right and bottom edges excluded, so its
// outermost pixels are columns left and right - 1, rows top and bottom - 1) with the selected pen
// in the raster-operation mode, counter-clockwise as seen on screen from the ray through the start
// point to the ray through the end point; equal rays give the whole ellipse. The arc includes the
// pixels at its start and not those at its end, so arcs from a to b and from b to a together touch
// every pixel of the ellipse exactly once: an XOR outline shows no gaps where they meet.
//
// The outline is the set of pixels inside the ellipse grown by half a pixel that have a four-neighbour
// outside it: an eight-connected loop lying within about half a pixel of the curve. False, with
// nothing drawn, without a pen or a 24-bit bitmap, or for a coordinate beyond +-16384, which keeps
// the exact integer geometry in 64 bits.
bool arc(DeviceContext& context, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
         std::int32_t startX, std::int32_t startY, std::int32_t endX, std::int32_t endY);

}  // namespace velmora::gdi

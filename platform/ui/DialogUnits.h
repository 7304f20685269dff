#pragma once

#include "Types.h"

#include <cstdint>

namespace velmora::ui {

// The dialog base units every template is laid out with, whatever the font and the screen: a
// horizontal dialog unit is a quarter of kDialogBaseUnitX pixels, a vertical one an eighth of
// kDialogBaseUnitY. They are those of the 8-point dialog font at 96 dots per inch, so templates
// lay out the same on every machine.
inline constexpr std::int32_t kDialogBaseUnitX = 6;
inline constexpr std::int32_t kDialogBaseUnitY = 13;

// value * numerator / denominator, rounded half away from zero.
std::int32_t mulDiv(std::int32_t value, std::int32_t numerator, std::int32_t denominator);

std::int32_t dialogUnitsToPixelsX(std::int32_t units);
std::int32_t dialogUnitsToPixelsY(std::int32_t units);
// Converts each edge.
Rect mapDialogRect(const Rect& dialogUnits);

// The pixel size of the dialog font, which is 8 points at 96 dots per inch.
std::int32_t dialogFontPixelSize(int pointSize);

}  // namespace velmora::ui

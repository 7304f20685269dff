#include "DialogUnits.h"

#include <cstdlib>

namespace velmora::ui {

std::int32_t mulDiv(std::int32_t value, std::int32_t numerator, std::int32_t denominator) {
    if (denominator == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
    std::int64_t quotient = product / denominator;
    const std::int64_t remainder = product % denominator;
    if (2 * std::llabs(remainder) >= std::llabs(denominator))
        quotient += (product < 0) == (denominator < 0) ? 1 : -1;
    return static_cast<std::int32_t>(quotient);
}

std::int32_t dialogUnitsToPixelsX(std::int32_t units) { return mulDiv(units, kDialogBaseUnitX, 4); }
std::int32_t dialogUnitsToPixelsY(std::int32_t units) { return mulDiv(units, kDialogBaseUnitY, 8); }

Rect mapDialogRect(const Rect& dialogUnits) {
    return {dialogUnitsToPixelsX(dialogUnits.left), dialogUnitsToPixelsY(dialogUnits.top),
            dialogUnitsToPixelsX(dialogUnits.right), dialogUnitsToPixelsY(dialogUnits.bottom)};
}

std::int32_t dialogFontPixelSize(int pointSize) { return mulDiv(pointSize, 96, 72); }

}  // namespace velmora::ui

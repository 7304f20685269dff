#include "segment/Marks.h"

#include <cstring>

namespace velmora {

bool markContains(const Raster& markMap, std::uint8_t value) {
    if (!markMap.valid || markMap.pixelSize() != 1)
        return false;
    const auto width = static_cast<std::size_t>(markMap.width);
    for (std::int32_t row = 0; row < markMap.height; ++row) {
        if (std::memchr(markMap.rows[row], value, width) != nullptr)
            return true;
    }
    return false;
}

}  // namespace velmora

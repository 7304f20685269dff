#pragma once

#include <cstdint>

namespace velmora::gdi {

// A colour as drawing calls take it: red in the low byte, then green, then blue. Pixels store the
// same components in the opposite order (blue, green, red).
using ColorRef = std::uint32_t;

constexpr ColorRef rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<ColorRef>(red) | static_cast<ColorRef>(green) << 8 | static_cast<ColorRef>(blue) << 16;
}

}  // namespace velmora::gdi

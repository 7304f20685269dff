#include "dialog/OverlayTint.h"

#include <cstddef>

namespace velmora {

Tint scaleColor(gdi::ColorRef color, double factor) {
    return Tint{static_cast<int>((color & 0xFFu) * factor), static_cast<int>((color >> 8 & 0xFFu) * factor),
                static_cast<int>((color >> 16 & 0xFFu) * factor)};
}

BlendTable::BlendTable(double weight, const Tint& tint) : m_bytes{} {
    for (std::size_t value = 0; value < 256; ++value) {
        const auto byte = static_cast<std::uint8_t>(value);
        const std::uint8_t in[3] = {byte, byte, byte};
        std::uint8_t out[3];
        blendPixel(in, weight, tint, out);
        for (std::size_t channel = 0; channel < 3; ++channel)
            m_bytes[channel][value] = out[channel];
    }
}

}  // namespace velmora

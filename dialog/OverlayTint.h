#pragma once

#include "platform/gdi/Color.h"

#include <array>
#include <cstdint>

namespace velmora {

// A colour's share of an overlay blend, components truncated toward zero.
struct Tint {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// Each component of the colour times the factor, truncated toward zero.
Tint scaleColor(gdi::ColorRef color, double factor);

// One pixel, bytes blue, green, red: each byte the integer part of in × weight + the tint's
// component. With the tint scaled by 1 − weight and weight in [0, 1] the result fits a byte.
inline void blendPixel(const std::uint8_t* in, double weight, const Tint& tint, std::uint8_t* out) {
    out[0] = static_cast<std::uint8_t>(in[0] * weight + tint.blue);
    out[1] = static_cast<std::uint8_t>(in[1] * weight + tint.green);
    out[2] = static_cast<std::uint8_t>(in[2] * weight + tint.red);
}

// blendPixel's result for every byte value, so that whole images blend by lookup.
class BlendTable {
public:
    BlendTable(double weight, const Tint& tint);

    void apply(const std::uint8_t* in, std::uint8_t* out) const {
        out[0] = m_bytes[0][in[0]];
        out[1] = m_bytes[1][in[1]];
        out[2] = m_bytes[2][in[2]];
    }

private:
    std::array<std::array<std::uint8_t, 256>, 3> m_bytes;  // blue, green, red
};

}  // namespace velmora

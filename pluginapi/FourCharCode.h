#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora::pluginapi {

// A four-character code as a 32-bit value, its first character in the high byte. Written as a
// little-endian value, its characters appear reversed in the bytes.
using FourCharCode = std::uint32_t;

consteval FourCharCode fourCharCode(std::string_view text) {
    if (text.size() != 4)
        throw "a four-character code has four characters";
    FourCharCode code = 0;
    for (const char c : text)
        code = (code << 8) | static_cast<unsigned char>(c);
    return code;
}

// The code's four characters when all are printable, such as `8BFM`; otherwise 0x and eight hex digits.
std::string codeText(FourCharCode code);

}  // namespace velmora::pluginapi

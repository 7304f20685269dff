#include "pluginapi/FourCharCode.h"

#include <cstdio>

namespace velmora::pluginapi {

std::string codeText(FourCharCode code) {
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const auto c = static_cast<char>((code >> shift) & 0xff);
        if (c < 0x20 || c > 0x7e) {
            char hex[11];
            std::snprintf(hex, sizeof hex, "0x%08x", static_cast<unsigned>(code));
            return hex;
        }
        text += c;
    }
    return text;
}

}  // namespace velmora::pluginapi

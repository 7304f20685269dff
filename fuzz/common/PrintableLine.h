#pragma once

#include <string_view>

namespace velmora::fuzz {

// A message the tools print as one line must hold printable characters only: a control byte
// from the input could break the line or drive the terminal.
inline bool isPrintableLine(std::string_view text) {
    for (const char c : text)
        if (c < 0x20 || c > 0x7e)
            return false;
    return true;
}

}  // namespace velmora::fuzz

#pragma once

#include <string>
#include <string_view>

namespace velmora::netpbm {

// Text safe to put into a one-line message: control bytes, bytes above 126 and backslashes
// become \xNN escapes, so a file name or token can never break the line.
std::string printable(std::string_view text);

}  // namespace velmora::netpbm

#pragma once

#include <string>
#include <string_view>

namespace velmora::hostapp {

// Text safe to put into a one-line message: control bytes, bytes above 126 and backslashes
// become \xNN escapes, so a file name or a plug-in's text can never break the line.
std::string printable(std::string_view text);

// The text in double quotes, printable, with its own double quotes escaped as \x22.
std::string quoted(std::string_view text);

}  // namespace velmora::hostapp

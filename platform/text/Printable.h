#pragma once

#include <string>
#include <string_view>

namespace velmora::text {

// Text safe to put into a one-line message: control bytes, bytes above 126 and backslashes
// become \xNN escapes, so that a file name, a script's word or a plug-in's text never breaks the line.
std::string printable(std::string_view text);

// The text in double quotes, printable, with its own double quotes escaped as \x22.
std::string quoted(std::string_view text);

// A word from outside cited in a message: its first 40 bytes between `mark`s, printable, with
// "..." before the closing mark when it was longer, so that a garbage word keeps the line readable.
std::string cited(std::string_view word, char mark = '"');

}  // namespace velmora::text

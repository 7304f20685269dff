#include "platform/text/Printable.h"

namespace velmora::text {

namespace {

std::string escaped(std::string_view text, char alsoEscaped) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\' && c != alsoEscaped) {
            out += c;
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    return out;
}

}  // namespace

std::string printable(std::string_view text) { return escaped(text, '\\'); }

std::string quoted(std::string_view text) { return '"' + escaped(text, '"') + '"'; }

std::string cited(std::string_view word, char mark) {
    constexpr std::size_t kShownBytes = 40;
    std::string text(1, mark);
    text += escaped(word.substr(0, kShownBytes), mark);
    if (word.size() > kShownBytes)
        text += "...";
    text += mark;
    return text;
}

}  // namespace velmora::text

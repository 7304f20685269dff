#include "platform/imagefiles/NetpbmDepth.h"

#include <cstdint>

namespace velmora::imagefiles {

namespace {

constexpr std::uint32_t kLargestMaxval = 65535;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Skips whitespace and comments, then reads a decimal number; false when there is none. Digits
// beyond the largest maxval stop counting, so that a long run cannot overflow.
bool nextNumber(std::string_view& text, std::uint32_t& value) {
    while (!text.empty() && (isSpace(text.front()) || text.front() == '#')) {
        if (text.front() == '#') {
            const std::size_t end = text.find_first_of("\r\n");
            text.remove_prefix(end == std::string_view::npos ? text.size() : end);
        } else {
            text.remove_prefix(1);
        }
    }
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return false;
    value = 0;
    while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        value = value > kLargestMaxval ? value : value * 10 + static_cast<std::uint32_t>(text.front() - '0');
        text.remove_prefix(1);
    }
    return true;
}

}  // namespace

int netpbmDepth(std::string_view header) {
    if (header.size() < 2 || header[0] != 'P' ||
        (header[1] != '2' && header[1] != '3' && header[1] != '5' && header[1] != '6'))
        return 0;
    header.remove_prefix(2);
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t maxval = 0;
    if (!nextNumber(header, width) || !nextNumber(header, height) || !nextNumber(header, maxval) || maxval == 0)
        return 0;
    return maxval > 255 ? 16 : 8;
}

}  // namespace velmora::imagefiles

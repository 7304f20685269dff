#pragma once

#include <charconv>
#include <string_view>
#include <system_error>

namespace velmora::bench {

// A whole command-line argument as a number within [minimum, maximum]; false leaves value as it was.
template <typename T>
bool parseNumber(const char* text, T minimum, T maximum, T& value) {
    const std::string_view view(text);
    T parsed{};
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), parsed);
    if (error != std::errc() || end != view.data() + view.size() || parsed < minimum || parsed > maximum)
        return false;
    value = parsed;
    return true;
}

}  // namespace velmora::bench

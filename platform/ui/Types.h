#pragma once

#include "platform/gdi/Rect.h"

#include <cstdint>

namespace velmora::ui {

// Message parameters are pointer-sized, as handles and pointers travel in them.
using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

using Rect = gdi::Rect;

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    std::int32_t cx = 0;
    std::int32_t cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

constexpr std::uint16_t loWord(std::uintptr_t value) { return static_cast<std::uint16_t>(value & 0xFFFF); }
constexpr std::uint16_t hiWord(std::uintptr_t value) { return static_cast<std::uint16_t>((value >> 16) & 0xFFFF); }

constexpr WParam makeWParam(std::uint32_t low, std::uint32_t high) {
    return static_cast<WParam>((low & 0xFFFF) | (high & 0xFFFF) << 16);
}

// Two signed 16-bit coordinates packed as the mouse and size messages carry them.
constexpr LParam makeLParam(std::int32_t low, std::int32_t high) {
    return static_cast<LParam>(static_cast<std::int32_t>((static_cast<std::uint32_t>(low) & 0xFFFF) |
                                                         (static_cast<std::uint32_t>(high) & 0xFFFF) << 16));
}

constexpr std::int32_t xFromLParam(LParam value) {
    return static_cast<std::int16_t>(loWord(static_cast<std::uintptr_t>(value)));
}
constexpr std::int32_t yFromLParam(LParam value) {
    return static_cast<std::int16_t>(hiWord(static_cast<std::uintptr_t>(value)));
}
constexpr Point pointFromLParam(LParam value) { return {xFromLParam(value), yFromLParam(value)}; }

constexpr std::int32_t width(const Rect& rect) { return rect.right - rect.left; }
constexpr std::int32_t height(const Rect& rect) { return rect.bottom - rect.top; }

}  // namespace velmora::ui

#pragma once

#include "host/Document.h"

#include <cstdint>
#include <vector>

namespace velmora::host {

// An opened image as the host holds it: its mode and depth as read (for the filter's enable
// check), and its pixels as 8-bit red, green, blue and, with transparency, alpha, rows packed.
struct DocumentImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    int planes = 3;
    Document document;
    std::vector<std::uint8_t> pixels;

    std::size_t rowBytes() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(planes); }
    std::uint8_t* row(std::int32_t y) { return pixels.data() + static_cast<std::size_t>(y) * rowBytes(); }
    const std::uint8_t* row(std::int32_t y) const { return pixels.data() + static_cast<std::size_t>(y) * rowBytes(); }
};

}  // namespace velmora::host

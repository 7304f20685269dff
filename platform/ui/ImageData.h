#pragma once

#include <cstdint>
#include <vector>

namespace velmora::ui {

// Pixels as the resources hand them over: rows top-down, 0xAARRGGBB.
struct ImageData {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint32_t> pixels;
};

}  // namespace velmora::ui

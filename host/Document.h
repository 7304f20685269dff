#pragma once

#include "pluginapi/ImageModes.h"

#include <array>

namespace velmora::host {

// What a filter is offered: the image mode and the bits per channel of the document.
struct Document {
    pluginapi::ImageMode mode = pluginapi::ImageMode::Rgb;
    int depth = 8;
};

inline constexpr std::array<int, 4> kImageDepths = {1, 8, 16, 32};

}  // namespace velmora::host

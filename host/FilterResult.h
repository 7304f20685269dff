#pragma once

#include "host/DocumentImage.h"
#include "pluginapi/FilterRecord.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora::host {

// The filter's answer in the area as one byte per pixel of the document: 255 where the object is,
// 0 elsewhere (outside the area too). None when the area holds anything but black and white grey
// pixels: the dialog was cancelled and the input came back.
std::optional<std::vector<std::uint8_t>> maskOf(const DocumentImage& image, const pluginapi::Rect16& area);

}  // namespace velmora::host

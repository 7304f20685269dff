#pragma once

#include "ImageData.h"

#include <string_view>

namespace velmora::ui {

// Renders an SVG document scaled to width x height pixels (its view box fills the image). Empty when
// the document does not parse or the size is not positive. Needs no application object, so that
// resources can be made before any window exists.
ImageData renderSvg(std::string_view svg, int width, int height);

}  // namespace velmora::ui

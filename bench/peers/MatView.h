#pragma once

#include "image/ColorImage.h"

#include <opencv2/core.hpp>

namespace velmora::peers {

// The image's pixels as an OpenCV matrix of 8-bit blue, green, red, without a copy: rows keep the
// image's padded stride.
cv::Mat matView(ColorImage& image);

}  // namespace velmora::peers

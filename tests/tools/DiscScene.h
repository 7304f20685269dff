#pragma once

#include <cmath>

namespace velmora::testing {

// The object of the tests' disc scenes: whether pixel (x, y), taken at its centre, lies inside the
// disc of `radius` centred in a picture of `width` by `height`.
inline bool inCentredDisc(int x, int y, int width, int height, double radius) {
    return std::hypot(x + 0.5 - width / 2.0, y + 0.5 - height / 2.0) < radius;
}

}  // namespace velmora::testing

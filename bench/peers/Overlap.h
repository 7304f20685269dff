#pragma once

#include "bench/scene/Scene.h"

#include <cstdint>
#include <vector>

namespace velmora::peers {

// Intersection over union of a method's object with the scene's true object.
struct Overlap {
    double band = 0.0;   // over the highlighted pixels only, where the method decides
    double image = 0.0;  // over the whole image
};

// The mask holds 1 object, 0 background, row-major like the scene's truth.
Overlap measureOverlap(const scene::Scene& scene, const std::vector<std::uint8_t>& mask);

}  // namespace velmora::peers

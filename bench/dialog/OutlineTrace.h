#pragma once

#include "bench/scene/Scene.h"
#include "image/Raster.h"

#include <cstdint>
#include <vector>

namespace velmora::bench {

// An image column and row.
struct Pixel {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// The scene's object is star-shaped about a point near its centroid: the outermost object pixel
// along each of `count` rays from the centroid, in angle order, traces its outline.
std::vector<Pixel> outlineRing(const scene::Scene& scene, int count);

// The object's centroid.
Pixel objectCentre(const scene::Scene& scene);

// Points of the ring, in its order, each at least `spacing` from every one taken before.
std::vector<Pixel> spreadOut(const std::vector<Pixel>& ring, double spacing);

// Whether every pixel beside the true outline (one with a 4-neighbour of the other kind) is
// highlighted in the mark map, so that a fill inside cannot leak out.
bool bandCoversOutline(const scene::Scene& scene, const Raster& markMap);

// The share of the object's pixels that the mark map fills and of the background's that it fills.
struct FillShares {
    double object = 0;
    double background = 0;
};
FillShares fillShares(const scene::Scene& scene, const Raster& markMap);

}  // namespace velmora::bench

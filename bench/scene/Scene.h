#pragma once

#include "image/ColorImage.h"

#include <cstdint>
#include <vector>

namespace velmora::scene {

inline constexpr std::int32_t kDefaultHighlightRadius = 10;

struct SceneOptions {
    // Half-width of the highlight band painted over the true outline, as the highlighter's dab
    // radius: every pixel within this radius of an outline pixel is highlighted.
    std::int32_t highlightRadius = kDefaultHighlightRadius;
};

// A photo-like test picture with its answer and the marks a user would paint for it. Every
// vector holds the rows top to bottom, width values (rgb: three bytes red, green, blue) per row.
struct Scene {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> rgb;
    std::vector<std::uint8_t> truth;  // 1 object, 0 background
    std::vector<std::uint8_t> marks;  // MarkNone, MarkHighlight over the outline, MarkFill inside
};

// The same width, height, seed and options always give the same scene. A textured, noisy
// background with gradients, a vignette and the object's soft shadow; an irregular, textured,
// shaded object with a soft edge near the middle; the highlight band over its outline and the
// fill of everything inside the band.
Scene makeScene(std::int32_t width, std::int32_t height, std::uint32_t seed, const SceneOptions& options = {});

// Into rasters whose rows[y] is scene row y (row order top-down), sized to the scene.
bool loadColorImage(const Scene& scene, ColorImage& image);  // 24-bit, stored blue, green, red
bool loadMarkMap(const Scene& scene, ColorImage& markMap);   // 8-bit, the mark values
bool loadTruthMask(const Scene& scene, ColorImage& mask);    // 8-bit, 1 object, 0 background

}  // namespace velmora::scene

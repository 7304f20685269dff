#pragma once

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::matte {

// A picture with a known alpha and the marks a user would paint on it.
struct Composite {
    std::int32_t width = 0;
    std::int32_t height = 0;
    // alpha F + (1 - alpha) B, red, green, blue, rows packed.
    std::vector<std::uint8_t> rgb;
    // The true alpha, 0 to 1, row-major.
    std::vector<float> alpha;
    // 0 unmarked, 1 the band painted over the outline, 2 the filled inside.
    std::vector<std::uint8_t> marks;
};

// The photograph read from `path`, scaled to cover width x height and cut to it from the middle,
// as red, green, blue; null when it cannot be read.
QImage coveringPhoto(const std::string& path, std::int32_t width, std::int32_t height);

// An object over the whole lower middle of the frame, running off its bottom edge, whose outline
// is sharp in some stretches, soft over 3 to 12 pixels in others, and hairy elsewhere (strands of
// 1 to 2 pixels reaching up to 20 pixels out), with a few thin whiskers; the same for a seed.
// The band is 10 pixels either side of the body's outline, wider where hair grows, and covers
// every pixel of partial alpha; the inside is filled.
Composite makeComposite(const QImage& foreground, const QImage& background, std::uint32_t seed);

// The composite repeated, mirrored at every other copy so that the copies meet without a seam, to
// cover width x height.
Composite tiled(const Composite& composite, std::int32_t width, std::int32_t height);

}  // namespace velmora::matte

#include "bench/dialog/OutlineTrace.h"

#include "segment/Marks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora::bench {

namespace {

bool isObject(const scene::Scene& scene, std::int32_t x, std::int32_t y) {
    if (x < 0 || y < 0 || x >= scene.width || y >= scene.height)
        return false;
    return scene.truth[static_cast<std::size_t>(y) * static_cast<std::size_t>(scene.width) +
                       static_cast<std::size_t>(x)] != 0;
}

}  // namespace

Pixel objectCentre(const scene::Scene& scene) {
    double sumX = 0;
    double sumY = 0;
    double count = 0;
    for (std::int32_t y = 0; y < scene.height; ++y)
        for (std::int32_t x = 0; x < scene.width; ++x)
            if (isObject(scene, x, y)) {
                sumX += x;
                sumY += y;
                ++count;
            }
    if (count == 0)
        return {scene.width / 2, scene.height / 2};
    return {static_cast<std::int32_t>(sumX / count), static_cast<std::int32_t>(sumY / count)};
}

std::vector<Pixel> outlineRing(const scene::Scene& scene, int count) {
    const Pixel centre = objectCentre(scene);
    const double reach = std::hypot(scene.width, scene.height);
    std::vector<Pixel> ring;
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * i / count;
        const double dx = std::cos(angle);
        const double dy = std::sin(angle);
        // Inwards from beyond the image, half a pixel at a time, to the first object pixel.
        for (double r = reach; r >= 0; r -= 0.5) {
            const auto x = static_cast<std::int32_t>(std::floor(centre.x + 0.5 + r * dx));
            const auto y = static_cast<std::int32_t>(std::floor(centre.y + 0.5 + r * dy));
            if (isObject(scene, x, y)) {
                ring.push_back({x, y});
                break;
            }
        }
    }
    return ring;
}

std::vector<Pixel> spreadOut(const std::vector<Pixel>& ring, double spacing) {
    std::vector<Pixel> spread;
    for (const Pixel candidate : ring) {
        const bool apart = std::all_of(spread.begin(), spread.end(), [&](const Pixel taken) {
            return std::hypot(candidate.x - taken.x, candidate.y - taken.y) >= spacing;
        });
        if (apart)
            spread.push_back(candidate);
    }
    return spread;
}

bool bandCoversOutline(const scene::Scene& scene, const Raster& markMap) {
    for (std::int32_t y = 0; y < scene.height; ++y)
        for (std::int32_t x = 0; x < scene.width; ++x) {
            const bool object = isObject(scene, x, y);
            const bool beside = (x + 1 < scene.width && isObject(scene, x + 1, y) != object) ||
                                (x > 0 && isObject(scene, x - 1, y) != object) ||
                                (y + 1 < scene.height && isObject(scene, x, y + 1) != object) ||
                                (y > 0 && isObject(scene, x, y - 1) != object);
            if (beside && markMap.rows[y][x] != MarkHighlight)
                return false;
        }
    return true;
}

FillShares fillShares(const scene::Scene& scene, const Raster& markMap) {
    double object = 0;
    double objectFilled = 0;
    double background = 0;
    double backgroundFilled = 0;
    for (std::int32_t y = 0; y < scene.height; ++y)
        for (std::int32_t x = 0; x < scene.width; ++x) {
            const bool filled = markMap.rows[y][x] == MarkFill;
            if (isObject(scene, x, y)) {
                ++object;
                objectFilled += filled;
            } else {
                ++background;
                backgroundFilled += filled;
            }
        }
    return {object > 0 ? objectFilled / object : 0, background > 0 ? backgroundFilled / background : 0};
}

}  // namespace velmora::bench

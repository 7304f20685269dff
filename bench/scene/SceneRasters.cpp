#include "bench/scene/Scene.h"

#include "image/PixelLayout.h"

#include <cstring>

namespace velmora::scene {

namespace {

bool loadGrey(const Scene& scene, const std::vector<std::uint8_t>& values, ColorImage& image) {
    if (scene.width < 1 || scene.height < 1)
        return false;
    image.create(scene.width, scene.height, FormatGray, Depth8, RowOrderTopDown);
    if (!image.valid)
        return false;
    const auto rowLength = static_cast<std::size_t>(scene.width);
    for (std::int32_t y = 0; y < scene.height; ++y)
        std::memcpy(image.rows[y], values.data() + static_cast<std::size_t>(y) * rowLength, rowLength);
    return true;
}

}  // namespace

bool loadColorImage(const Scene& scene, ColorImage& image) {
    if (scene.width < 1 || scene.height < 1)
        return false;
    image.create(scene.width, scene.height, FormatBgr, Depth8, RowOrderTopDown);
    if (!image.valid)
        return false;
    const std::uint8_t* source = scene.rgb.data();
    for (std::int32_t y = 0; y < scene.height; ++y) {
        std::uint8_t* pixel = image.rows[y];
        for (std::int32_t x = 0; x < scene.width; ++x, pixel += 3, source += 3) {
            pixel[0] = source[2];
            pixel[1] = source[1];
            pixel[2] = source[0];
        }
    }
    return true;
}

bool loadMarkMap(const Scene& scene, ColorImage& markMap) { return loadGrey(scene, scene.marks, markMap); }

bool loadTruthMask(const Scene& scene, ColorImage& mask) { return loadGrey(scene, scene.truth, mask); }

}  // namespace velmora::scene

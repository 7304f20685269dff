#include "host/FilterResult.h"

namespace velmora::host {

std::optional<std::vector<std::uint8_t>> maskOf(const DocumentImage& image, const pluginapi::Rect16& area) {
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height), 0);
    for (std::int32_t y = area.top; y < area.bottom; ++y) {
        const std::uint8_t* pixel = image.row(y) + static_cast<std::size_t>(area.left) * image.planes;
        for (std::int32_t x = area.left; x < area.right; ++x, pixel += image.planes) {
            if (pixel[0] != pixel[1] || pixel[1] != pixel[2] || (pixel[0] != 0 && pixel[0] != 255))
                return std::nullopt;
            alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)] =
                pixel[0];
        }
    }
    return alpha;
}

}  // namespace velmora::host

#include "gimp/DrawableArea.h"

#include "gimp/PixelFormats.h"

#include <gegl.h>

#include <limits>

namespace velmora::gimp {

using pluginapi::ImageMode;

host::Document documentOf(gint32 drawable) {
    if (gimp_drawable_is_gray(drawable))
        return {ImageMode::GrayScale, 8};
    if (gimp_drawable_is_indexed(drawable))
        return {ImageMode::Indexed, 8};
    return {ImageMode::Rgb, 8};
}

std::optional<DrawableArea> filteredArea(gint32 drawable, std::string& problem) {
    DrawableArea area;
    area.drawable = drawable;
    if (!gimp_drawable_mask_intersect(drawable, &area.x, &area.y, &area.width, &area.height) || area.width <= 0 ||
        area.height <= 0) {
        problem = "the selection does not touch the layer: there is nothing to filter";
        return std::nullopt;
    }
    return area;
}

DrawableArea offeredDocument(const DrawableArea& area) {
    const gint width = gimp_drawable_width(area.drawable);
    const gint height = gimp_drawable_height(area.drawable);
    if (width > std::numeric_limits<std::int16_t>::max() || height > std::numeric_limits<std::int16_t>::max())
        return area;
    return {area.drawable, 0, 0, width, height};
}

pluginapi::Rect16 areaInDocument(const DrawableArea& area, const DrawableArea& document) {
    const auto at = [](gint value) { return static_cast<std::int16_t>(value); };
    return {at(area.y - document.y), at(area.x - document.x), at(area.y - document.y + area.height),
            at(area.x - document.x + area.width)};
}

std::vector<std::uint8_t> areaPixels(const std::vector<std::uint8_t>& pixels, int planes, const DrawableArea& area,
                                     const DrawableArea& document) {
    const auto documentRow = static_cast<std::size_t>(document.width) * static_cast<std::size_t>(planes);
    const auto areaRow = static_cast<std::size_t>(area.width) * static_cast<std::size_t>(planes);
    const auto left = static_cast<std::size_t>(area.x - document.x) * static_cast<std::size_t>(planes);
    std::vector<std::uint8_t> rows;
    rows.reserve(areaRow * static_cast<std::size_t>(area.height));
    for (gint y = area.y - document.y; y < area.y - document.y + area.height; ++y) {
        const auto from =
            pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * documentRow + left);
        rows.insert(rows.end(), from, from + static_cast<std::ptrdiff_t>(areaRow));
    }
    return rows;
}

host::DocumentImage readRegion(const DrawableArea& area) {
    host::DocumentImage image;
    image.width = area.width;
    image.height = area.height;
    image.planes = gimp_drawable_has_alpha(area.drawable) ? 4 : 3;
    image.pixels.resize(image.rowBytes() * static_cast<std::size_t>(image.height));
    GeglBuffer* buffer = gimp_drawable_get_buffer(area.drawable);
    const GeglRectangle rectangle{area.x, area.y, area.width, area.height};
    gegl_buffer_get(buffer, &rectangle, 1.0, byteFormat(image.planes), image.pixels.data(),
                    static_cast<gint>(image.rowBytes()), GEGL_ABYSS_NONE);
    g_object_unref(buffer);
    return image;
}

}  // namespace velmora::gimp

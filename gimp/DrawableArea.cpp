#include "gimp/DrawableArea.h"

#include "gimp/PixelFormats.h"

#include <gegl.h>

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

host::DocumentImage readArea(const DrawableArea& area) {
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

#include "gimp/DrawableWrite.h"

#include "gimp/PixelFormats.h"

#include <gegl.h>

#include <algorithm>

namespace velmora::gimp {

namespace {

constexpr double kByteMax = 255.0;

// Hands the shadow buffer's pixels in the area to GIMP, with one undo step.
void mergeShadow(const DrawableArea& area) {
    gimp_drawable_merge_shadow(area.drawable, TRUE);
    gimp_drawable_update(area.drawable, area.x, area.y, area.width, area.height);
}

}  // namespace

void writeColours(const DrawableArea& area, const host::DocumentImage& result) {
    const int planes = result.planes;
    const Babl* format = exactFormat(planes);
    GeglBuffer* source = gimp_drawable_get_buffer(area.drawable);
    GeglBuffer* shadow = gimp_drawable_get_shadow_buffer(area.drawable);
    const GeglRectangle rectangle{area.x, area.y, area.width, area.height};
    GeglBufferIterator* tiles =
        gegl_buffer_iterator_new(shadow, &rectangle, 0, format, GEGL_ACCESS_WRITE, GEGL_ABYSS_NONE, 2);
    gegl_buffer_iterator_add(tiles, source, &rectangle, 0, format, GEGL_ACCESS_READ, GEGL_ABYSS_NONE);
    while (gegl_buffer_iterator_next(tiles)) {
        const GeglRectangle& roi = tiles->items[0].roi;
        auto* out = static_cast<double*>(tiles->items[0].data);
        const auto* in = static_cast<const double*>(tiles->items[1].data);
        for (gint y = roi.y; y < roi.y + roi.height; ++y) {
            const std::uint8_t* pixel = result.row(y - area.y) + static_cast<std::size_t>(roi.x - area.x) * planes;
            for (gint x = 0; x < roi.width; ++x, pixel += planes, out += planes, in += planes) {
                std::transform(pixel, pixel + 3, out, [](std::uint8_t value) { return value / kByteMax; });
                if (planes == 4)
                    out[3] = in[3];
            }
        }
    }
    g_object_unref(shadow);
    g_object_unref(source);
    mergeShadow(area);
}

void writeLayerMask(gint32 image, const DrawableArea& area, const std::vector<std::uint8_t>& alpha) {
    gimp_image_undo_group_start(image);
    gint32 mask = gimp_layer_get_mask(area.drawable);
    if (mask == -1) {
        mask = gimp_layer_create_mask(area.drawable, GIMP_ADD_MASK_BLACK);
        gimp_layer_add_mask(area.drawable, mask);
    }
    GeglBuffer* shadow = gimp_drawable_get_shadow_buffer(mask);
    const GeglRectangle rectangle{area.x, area.y, area.width, area.height};
    gegl_buffer_set(shadow, &rectangle, 0, maskFormat(), alpha.data(), area.width);
    g_object_unref(shadow);
    mergeShadow({mask, area.x, area.y, area.width, area.height});
    gimp_image_undo_group_end(image);
}

}  // namespace velmora::gimp

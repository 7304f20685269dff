#include "view/ImageView.h"

#include "platform/gdi/StretchSampling.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Beyond any view or image coordinate; keeps the conversion of a wild point defined.
constexpr double kCoordinateLimit = 1e9;

// A zoomed image under one pixel is drawn nowhere; its conversions take it as one pixel.
std::int32_t atLeastOne(std::int32_t size) { return std::max(size, 1); }

// The image coordinate that view coordinate w shows, by the stretch's own sampling. Beside the
// drawn image the sampling goes on, so a margin point gives a coordinate outside the image.
std::int32_t imageCoordinate(const ImageView::AxisPlacement& axis, std::int32_t w) {
    return static_cast<std::int32_t>(axis.source +
                                     gdi::stretchSample(w - axis.origin, axis.sourceSize, atLeastOne(axis.size)));
}

// The view coordinate over image coordinate c: in the run of view pixels that show pixel floor(c),
// as far into the run as c is into its pixel (a whole c gives the run's first pixel).
std::int32_t viewCoordinate(const ImageView::AxisPlacement& axis, double c) {
    const double offset = std::clamp(c - axis.source, -kCoordinateLimit, kCoordinateLimit);
    const double whole = std::floor(offset);
    const auto pixel = static_cast<std::int64_t>(whole);
    const std::int32_t sourceSize = atLeastOne(axis.sourceSize);
    const std::int32_t size = atLeastOne(axis.size);
    const std::int64_t first = gdi::stretchFirstShowing(pixel, sourceSize, size);
    const std::int64_t run = gdi::stretchFirstShowing(pixel + 1, sourceSize, size) - first;
    const auto into = static_cast<std::int64_t>((offset - whole) * static_cast<double>(run));
    return static_cast<std::int32_t>(axis.origin + first + into);
}

// Over an image narrower than the view, the pixel one past its end still counts as inside.
bool insideAlong(const ImageView::AxisPlacement& axis, std::int32_t displaySize, std::int32_t viewSize,
                 std::int32_t w) {
    return displaySize >= viewSize || !(w < axis.origin || w > axis.origin + displaySize);
}

}  // namespace

// Not clipped to the image: a point in the margin gives a column or row outside it, and the
// inside flags say so.
ImageView::ImagePoint ImageView::windowToImage(ui::Point point) const {
    const AxisPlacement across = placementX();
    const AxisPlacement down = placementY();
    ImagePoint result;
    result.x = imageCoordinate(across, point.x);
    result.y = imageCoordinate(down, point.y);
    result.insideX = insideAlong(across, m_displayWidth, viewWidth(), point.x);
    result.insideY = insideAlong(down, m_displayHeight, viewHeight(), point.y);
    return result;
}

ui::Point ImageView::imageToWindow(double x, double y) const {
    return {viewCoordinate(placementX(), x), viewCoordinate(placementY(), y)};
}

// Only the horizontal factor exists; callers use it for both directions.
double ImageView::imageLengthToWindow(double length) const { return placementX().size * (length / m_visibleWidth); }

// The rectangle's edge rows and columns count as outside.
bool ImageView::isOutsideView(std::int32_t x, std::int32_t y) const {
    return x >= m_viewRect.right || y >= m_viewRect.bottom || x <= m_viewRect.left || y <= m_viewRect.top;
}

}  // namespace velmora

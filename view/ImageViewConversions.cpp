#include "view/ImageView.h"

#include <algorithm>

namespace velmora {

namespace {

std::int32_t truncated(double value) { return static_cast<std::int32_t>(value); }

}  // namespace

// Not clipped to the image: a point in the margin gives a column or row outside it, and the
// inside flags say so.
// NOTE: over an image narrower than the view the offset is scaled by visible / display in one
// rounding: through the cached reciprocal, (31 / 48) * 48 truncates to 30, and at 100 % some rows
// and columns could not be reached by the mouse at all.
ImageView::ImagePoint ImageView::windowToImage(ui::Point point) const {
    ImagePoint result;
    double ix = 0.0;
    if (m_displayWidth < viewWidth()) {
        ix = (point.x - m_marginX) * m_visibleWidth / std::max(m_displayWidth, 1);
        result.insideX = !(point.x < m_marginX || point.x > m_marginX + m_displayWidth);
    } else {
        ix = point.x * m_invViewWidth * m_visibleWidth;
    }
    double iy = 0.0;
    if (m_displayHeight < viewHeight()) {
        iy = (point.y - m_marginY) * m_visibleHeight / std::max(m_displayHeight, 1);
        result.insideY = !(point.y < m_marginY || point.y > m_marginY + m_displayHeight);
    } else {
        iy = point.y * m_invViewHeight * m_visibleHeight;
    }
    result.x = truncated(ix + m_scrollX);
    result.y = truncated(iy + m_scrollY);
    return result;
}

ui::Point ImageView::imageToWindow(double x, double y) const {
    const double mx = m_displayWidth < viewWidth() ? (viewWidth() - m_displayWidth) * 0.5 : 0.0;
    const double my = m_displayHeight < viewHeight() ? (viewHeight() - m_displayHeight) * 0.5 : 0.0;
    return {truncated((x - m_scrollX) / m_visibleWidth * (viewWidth() - 2 * mx) + mx),
            truncated((y - m_scrollY) / m_visibleHeight * (viewHeight() - 2 * my) + my)};
}

// Only the horizontal factor exists; callers use it for both directions.
double ImageView::imageLengthToWindow(double length) const {
    const double mx = m_displayWidth < viewWidth() ? (viewWidth() - m_displayWidth) * 0.5 : 0.0;
    return (viewWidth() - 2 * mx) * (length / m_visibleWidth);
}

// The rectangle's edge rows and columns count as outside.
bool ImageView::isOutsideView(std::int32_t x, std::int32_t y) const {
    return x >= m_viewRect.right || y >= m_viewRect.bottom || x <= m_viewRect.left || y <= m_viewRect.top;
}

}  // namespace velmora

#include "view/ImageView.h"

namespace velmora {

namespace {

std::int32_t truncated(double value) { return static_cast<std::int32_t>(value); }

}  // namespace

// Not clipped to the image: a point in the margin gives a column or row outside it, and the
// inside flags say so.
ImageView::ImagePoint ImageView::windowToImage(ui::Point point) const {
    ImagePoint result;
    double fx = 0.0;
    if (m_displayWidth < viewWidth()) {
        fx = (point.x - m_marginX) * m_invDisplayWidth;
        result.insideX = !(point.x < m_marginX || point.x > m_marginX + m_displayWidth);
    } else {
        fx = point.x * m_invViewWidth;
    }
    double fy = 0.0;
    if (m_displayHeight < viewHeight()) {
        fy = (point.y - m_marginY) * m_invDisplayHeight;
        result.insideY = !(point.y < m_marginY || point.y > m_marginY + m_displayHeight);
    } else {
        fy = point.y * m_invViewHeight;
    }
    result.x = truncated(fx * m_visibleWidth + m_scrollX);
    result.y = truncated(fy * m_visibleHeight + m_scrollY);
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

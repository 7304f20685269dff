#include "view/ImageView.h"

#include <algorithm>

namespace velmora {

namespace {

std::int32_t truncated(double value) { return static_cast<std::int32_t>(value); }

// An image narrower than the view starts at the whole pixel of its margin; otherwise the view's
// whole length shows the visible pixels from the scroll position on. The source is clipped to the
// image as drawRegion clips it, so that it is what the stretch receives.
ImageView::AxisPlacement place(std::int32_t displaySize, std::int32_t viewSize, double margin, std::int32_t scroll,
                               double visible, std::int32_t imageSize) {
    ImageView::AxisPlacement placement;
    placement.origin = displaySize < viewSize ? truncated(margin) : 0;
    placement.size = displaySize < viewSize ? displaySize : viewSize;
    placement.source = std::max(scroll, 0);
    const std::int32_t last = std::min(truncated(scroll + visible - 1), imageSize - 1);
    placement.sourceSize = std::max(last - placement.source + 1, 0);
    return placement;
}

}  // namespace

ImageView::AxisPlacement ImageView::placementX() const {
    return place(m_displayWidth, viewWidth(), m_marginX, m_scrollX, m_visibleWidth, m_imageWidth);
}

ImageView::AxisPlacement ImageView::placementY() const {
    return place(m_displayHeight, viewHeight(), m_marginY, m_scrollY, m_visibleHeight, m_imageHeight);
}

}  // namespace velmora

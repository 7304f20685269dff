#include "view/ImageView.h"

#include "platform/gdi/Scroll.h"

namespace velmora {

namespace {

// The view pixels a move of the source by whole image pixels comes to, when view pixel i then
// shows what view pixel i + shift showed: the nearest-neighbour sample of i + shift is that of i
// plus the move exactly when shift * sourceSize = move * size.
bool wholeShift(const ImageView::AxisPlacement& before, const ImageView::AxisPlacement& after, std::int32_t& shift) {
    if (before.origin != after.origin || before.size != after.size || before.sourceSize != after.sourceSize ||
        after.sourceSize <= 0)
        return false;
    const std::int64_t moved = std::int64_t{after.source - before.source} * after.size;
    if (moved % after.sourceSize != 0)
        return false;
    shift = static_cast<std::int32_t>(moved / after.sourceSize);
    return true;
}

}  // namespace

// Only the scroll position changes, so the scroll bars stay as they are. An area still waiting
// to be painted moves with the pixels, in the back buffer here and on the screen in the toolkit,
// and is painted where it went.
bool ImageView::scrollToCentre() {
    if (!exists() || m_image == nullptr || !m_backBitmap)
        return false;
    // The view area is the client area between the bars once laid out; a resize not yet laid out
    // shows here.
    if (m_image->width != m_imageWidth || m_image->height != m_imageHeight || getClientRect() != m_viewRect)
        return false;
    const AxisPlacement acrossBefore = placementX();
    const AxisPlacement downBefore = placementY();
    const std::int32_t scrollXBefore = m_scrollX;
    const std::int32_t scrollYBefore = m_scrollY;
    const bool fitsX = m_displayWidth <= viewWidth();
    const bool fitsY = m_displayHeight <= viewHeight();
    m_scrollX = fitsX ? 0 : scrollPositionFor(m_centreX, m_visibleWidth, m_imageWidth);
    m_scrollY = fitsY ? 0 : scrollPositionFor(m_centreY, m_visibleHeight, m_imageHeight);
    const AxisPlacement across = placementX();
    const AxisPlacement down = placementY();
    std::int32_t shiftX = 0;
    std::int32_t shiftY = 0;
    if (!wholeShift(acrossBefore, across, shiftX) || !wholeShift(downBefore, down, shiftY)) {
        m_scrollX = scrollXBefore;
        m_scrollY = scrollYBefore;
        return false;
    }
    if (!fitsX)
        setScrollPos(ui::SB_HORZ, m_scrollX, true);
    if (!fitsY)
        setScrollPos(ui::SB_VERT, m_scrollY, true);
    publishState();
    if (shiftX == 0 && shiftY == 0)
        return true;
    const ui::Rect area{across.origin, down.origin, across.origin + across.size, down.origin + down.size};
    gdi::scrollDC(*m_backDC, -shiftX, -shiftY, area);
    scrollWindow(-shiftX, -shiftY, area);
    return true;
}

}  // namespace velmora

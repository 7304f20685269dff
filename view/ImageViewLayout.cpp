#include "view/ImageView.h"

#include "platform/ui/Messages.h"
#include "platform/ui/WindowMessages.h"

namespace velmora {

namespace {

std::int32_t truncated(double value) { return static_cast<std::int32_t>(value); }

}  // namespace

void ImageView::removeScrollBar(int bar) {
    ui::ScrollInfo none;
    none.mask = ui::SIF_RANGE | ui::SIF_PAGE;
    setScrollInfo(bar, none, true);
}

void ImageView::removeScrollBars() {
    removeScrollBar(ui::SB_HORZ);
    removeScrollBar(ui::SB_VERT);
}

// Laid out from the area without bars, each bar then set as it ends: a bar that stays shown is
// never taken away in between, which would resize the view twice and have the toolkit repaint
// the dialog under it.
void ImageView::relayout() {
    if (!exists() || m_image == nullptr)
        return;
    m_viewRect = getClientRectWithoutScrollBars();

    m_imageWidth = m_image->width;
    m_imageHeight = m_image->height;
    m_displayWidth = truncated(m_imageWidth * m_scale);
    m_displayHeight = truncated(m_imageHeight * m_scale);

    bool fitsX = m_displayWidth <= viewWidth();
    if (!fitsX)
        m_viewRect.bottom -= m_scrollBarSize;
    const bool fitsY = m_displayHeight <= viewHeight();
    if (!fitsY) {
        m_viewRect.right -= m_scrollBarSize;
        // NOTE: the bottom is not reduced again when the narrower view no longer fits.
        fitsX = m_displayWidth <= viewWidth();
    }

    auto placeBar = [this](int bar, bool fits, std::int32_t imageSize, std::int32_t viewSize, double& visible) {
        if (fits) {
            removeScrollBar(bar);
            visible = imageSize;
            return;
        }
        showScrollBar(bar, true);
        ui::ScrollInfo info;
        info.mask = ui::SIF_RANGE | ui::SIF_PAGE;
        info.min = 0;
        info.max = imageSize - 1;
        info.page = static_cast<std::uint32_t>(truncated(viewSize / m_scale));
        setScrollInfo(bar, info, true);
        visible = info.page;
    };
    placeBar(ui::SB_HORZ, fitsX, m_imageWidth, viewWidth(), m_visibleWidth);
    placeBar(ui::SB_VERT, fitsY, m_imageHeight, viewHeight(), m_visibleHeight);

    m_scrollX = fitsX ? 0 : scrollPositionFor(m_centreX, m_visibleWidth, m_imageWidth);
    m_scrollY = fitsY ? 0 : scrollPositionFor(m_centreY, m_visibleHeight, m_imageHeight);
    if (!fitsX)
        setScrollPos(ui::SB_HORZ, m_scrollX, true);
    if (!fitsY)
        setScrollPos(ui::SB_VERT, m_scrollY, true);

    m_marginX = (viewWidth() - m_displayWidth) * 0.5;
    m_marginY = (viewHeight() - m_displayHeight) * 0.5;
    publishState();
    invalidate(true);
}

std::int32_t ImageView::scrollPositionFor(double centre, double visible, std::int32_t imageSize) {
    std::int32_t position = truncated(centre - visible * 0.5);
    if (position < 0)
        position = 0;
    if (position > imageSize - visible)
        position = truncated(imageSize - visible);
    return position;
}

void ImageView::setImage(ColorImage* image) {
    if (image == nullptr)
        return;
    const bool sameSize = m_image != nullptr && image->width == m_imageWidth && image->height == m_imageHeight;
    m_image = image;
    if (sameSize) {
        invalidate(false);
        return;
    }
    m_centreX = 0.0;
    m_centreY = 0.0;
    relayout();
}

void ImageView::publishState() {
    publish("scale", m_scale);
    publish("zoomIndex", std::int64_t{m_zoomIndex});
    publish("atFit", m_atFit);
    publish("scrollX", std::int64_t{m_scrollX});
    publish("scrollY", std::int64_t{m_scrollY});
    publish("visibleWidth", m_visibleWidth);
    publish("visibleHeight", m_visibleHeight);
    publish("displayWidth", std::int64_t{m_displayWidth});
    publish("displayHeight", std::int64_t{m_displayHeight});
    publish("viewLeft", std::int64_t{m_viewRect.left});
    publish("viewTop", std::int64_t{m_viewRect.top});
    publish("viewRight", std::int64_t{m_viewRect.right});
    publish("viewBottom", std::int64_t{m_viewRect.bottom});
}

}  // namespace velmora

#include "view/ImageView.h"

#include <cmath>

namespace velmora {

namespace {

// Zooming in stops while fewer image pixels than this are visible across or down.
constexpr double kFewestVisiblePixels = 3.0;

}  // namespace

void ImageView::zoomStep(bool zoomIn, std::int32_t x, std::int32_t y) {
    if (zoomIn) {
        if (m_visibleWidth < kFewestVisiblePixels || m_visibleHeight < kFewestVisiblePixels ||
            m_zoomIndex >= m_zoomCount - 1)
            return;
        if (m_atFit) {
            m_zoomIndex = m_fitIndex + 1;
            m_atFit = false;
        } else if (m_zoomIndex == m_fitIndex) {
            m_atFit = true;
        } else {
            ++m_zoomIndex;
        }
    } else {
        if (m_zoomIndex <= 0)
            return;
        if (m_atFit) {
            m_zoomIndex = m_fitIndex;
            m_atFit = false;
        } else if (m_zoomIndex == m_fitIndex + 1) {
            m_atFit = true;
        } else {
            --m_zoomIndex;
        }
    }
    // A fit level beyond either end of the table leaves a step from it at the nearest end.
    if (m_zoomIndex < 0)
        m_zoomIndex = 0;
    if (m_zoomIndex > m_zoomCount - 1)
        m_zoomIndex = m_zoomCount - 1;
    m_scale = m_atFit ? m_fitScale : m_zoomTable[m_zoomIndex];
    setSteps();
    m_centreX = x;
    m_centreY = y;
    relayout();
}

bool ImageView::isAtMaxZoom() const {
    return m_zoomIndex >= m_zoomCount - 1 || m_visibleWidth < kFewestVisiblePixels ||
           m_visibleHeight < kFewestVisiblePixels;
}

bool ImageView::isAtMinZoom() const { return m_zoomIndex <= 0; }

void ImageView::computeFit(std::int32_t width, std::int32_t height) {
    if (m_image == nullptr)
        return;
    m_fitScale = std::min(static_cast<double>(height) / m_image->height, static_cast<double>(width) / m_image->width);
    m_fitIndex = m_zoomCount - 1;
    for (int index = 0; index < m_zoomCount; ++index) {
        if (m_zoomTable[index] > m_fitScale) {
            m_fitIndex = index - 1;
            break;
        }
    }
    m_atFit = false;
}

void ImageView::zoomToFit() {
    m_atFit = true;
    m_scale = m_fitScale;
    setSteps();
    relayout();
}

void ImageView::zoomToActualSize() {
    m_zoomIndex = kActualSizeIndex;
    m_atFit = false;
    m_scale = m_zoomTable[m_zoomIndex];
    setSteps();
    relayout();
}

void ImageView::setZoom(const Zoom& zoom) {
    m_scale = zoom.scale;
    m_zoomIndex = zoom.zoomIndex;
    m_fitScale = zoom.fitScale;
    m_fitIndex = zoom.fitIndex;
    m_atFit = zoom.atFit;
    m_centreX = zoom.centreX;
    m_centreY = zoom.centreY;
    setSteps();
    relayout();
}

void ImageView::pan(double dx, double dy) {
    const double oldX = m_centreX;
    const double oldY = m_centreY;
    // NOTE: the lower bound is 0, not half the visible size.
    m_centreX += dx;
    if (m_centreX < 0.0)
        m_centreX = 0.0;
    if (m_centreX > m_imageWidth - m_visibleWidth * 0.5)
        m_centreX = m_imageWidth - m_visibleWidth * 0.5;
    m_centreY += dy;
    if (m_centreY < 0.0)
        m_centreY = 0.0;
    if (m_centreY > m_imageHeight - m_visibleHeight * 0.5)
        m_centreY = m_imageHeight - m_visibleHeight * 0.5;
    if ((std::fabs(m_centreX - oldX) >= m_panEpsilon || std::fabs(m_centreY - oldY) >= m_panEpsilon) &&
        !scrollToCentre())
        relayout();
}

}  // namespace velmora

#include "view/ImageView.h"

#include "platform/gdi/Blit.h"
#include "platform/gdi/Fill.h"

namespace velmora {

namespace {

std::int32_t truncated(double value) { return static_cast<std::int32_t>(value); }

}  // namespace

// Everything goes through the back buffer, so that the owner's outline drawn over the image at
// every mouse move never flickers.
void ImageView::onPaint() {
    if (!m_backDC || m_image == nullptr) {
        ui::PaintDC paint(*this);
        return;
    }
    gdi::fillRect(*m_backDC, m_viewRect, gdi::Brush{gdi::rgb(192, 192, 192)});

    std::int32_t destinationX = 0;
    std::int32_t destinationWidth = viewWidth();
    if (m_displayWidth < viewWidth()) {
        destinationX = truncated((viewWidth() - m_displayWidth) * 0.5);
        destinationWidth = m_displayWidth;
    }
    std::int32_t destinationY = 0;
    std::int32_t destinationHeight = viewHeight();
    if (m_displayHeight < viewHeight()) {
        destinationY = truncated((viewHeight() - m_displayHeight) * 0.5);
        destinationHeight = m_displayHeight;
    }
    m_image->drawRegion(*m_backDC, destinationX, destinationY, m_scrollX, m_scrollY,
                        truncated(m_scrollX + m_visibleWidth - 1), truncated(m_scrollY + m_visibleHeight - 1),
                        destinationWidth, destinationHeight, gdi::SRCCOPY);

    ui::PaintDC paint(*this);
    if (m_paintListener != nullptr)
        m_paintListener->invoke(reinterpret_cast<std::intptr_t>(m_backDC.get()), 0, 0);
    if (gdi::DeviceContext* screen = paint.context())
        gdi::bitBlt(*screen, 0, 0, viewWidth(), viewHeight(), *m_backDC, 0, 0, gdi::SRCCOPY);
}

}  // namespace velmora

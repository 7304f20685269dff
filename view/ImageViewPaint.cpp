#include "view/ImageView.h"

#include "platform/gdi/Blit.h"
#include "platform/gdi/Fill.h"

namespace velmora {

// Everything goes through the back buffer, so that the owner's outline drawn over the image at
// every mouse move never flickers.
void ImageView::onPaint() {
    if (!m_backDC || m_image == nullptr) {
        ui::PaintDC paint(*this);
        return;
    }
    gdi::fillRect(*m_backDC, m_viewRect, gdi::Brush{gdi::rgb(192, 192, 192)});

    const AxisPlacement across = placementX();
    const AxisPlacement down = placementY();
    m_image->drawRegion(*m_backDC, across.origin, down.origin, across.source, down.source,
                        across.source + across.sourceSize - 1, down.source + down.sourceSize - 1, across.size,
                        down.size, gdi::SRCCOPY);

    ui::PaintDC paint(*this);
    if (m_paintListener != nullptr)
        m_paintListener->invoke(reinterpret_cast<std::intptr_t>(m_backDC.get()), 0, 0);
    if (gdi::DeviceContext* screen = paint.context())
        gdi::bitBlt(*screen, 0, 0, viewWidth(), viewHeight(), *m_backDC, 0, 0, gdi::SRCCOPY);
}

}  // namespace velmora

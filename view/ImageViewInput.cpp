#include "view/ImageView.h"

#include "platform/ui/Cursor.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowMessages.h"

namespace velmora {

void ImageView::forwardPoint(ViewListener* listener, ui::Point point) {
    defaultProc();
    if (listener != nullptr)
        listener->invoke(point.x, point.y, 0);
}

void ImageView::onLButtonDown(unsigned, ui::Point point) { forwardPoint(m_leftDownListener, point); }
void ImageView::onRButtonDown(unsigned, ui::Point point) { forwardPoint(m_rightDownListener, point); }
void ImageView::onLButtonUp(unsigned, ui::Point point) { forwardPoint(m_leftUpListener, point); }
void ImageView::onRButtonUp(unsigned, ui::Point point) { forwardPoint(m_rightUpListener, point); }

void ImageView::onMouseMove(unsigned flags, ui::Point point) {
    defaultProc();
    if (m_moveListener != nullptr)
        m_moveListener->invoke(flags, point.x, point.y);
}

void ImageView::onSetFocus(ui::Window*) { defaultProc(); }

// Crossing the view area's border repaints once, so that the owner's paint handler can show or
// hide what it draws under the pointer.
bool ImageView::onSetCursor(ui::Window*, unsigned, unsigned) {
    const bool handled = defaultProc() != 0;
    ui::Point pointer = ui::getCursorPos();
    screenToClient(pointer);
    if (isOutsideView(pointer.x, pointer.y)) {
        ui::setCursor(m_outsideCursor);
        if (!m_cursorOutside) {
            m_cursorOutside = true;
            invalidate(true);
        }
    } else {
        ui::setCursor(m_toolCursor);
        if (m_cursorOutside) {
            m_cursorOutside = false;
            invalidate(true);
        }
    }
    return handled;
}

void ImageView::onHScroll(unsigned code, unsigned position, ui::Window* scrollBar) {
    scroll(ui::SB_HORZ, code, position, scrollBar);
}

void ImageView::onVScroll(unsigned code, unsigned position, ui::Window* scrollBar) {
    scroll(ui::SB_VERT, code, position, scrollBar);
}

// Positions are truncated: at scales above 1 a line step moves one pixel toward the start but
// none toward the end.
void ImageView::scroll(int bar, unsigned code, unsigned position, ui::Window* scrollBar) {
    if (scrollBar != nullptr)
        return;
    const bool horizontal = bar == ui::SB_HORZ;
    std::int32_t& current = horizontal ? m_scrollX : m_scrollY;
    const std::int32_t imageSize = horizontal ? m_imageWidth : m_imageHeight;
    const double visible = horizontal ? m_visibleWidth : m_visibleHeight;
    switch (code) {
    case ui::SB_LINELEFT:
    case ui::SB_LEFT: current = static_cast<std::int32_t>(current - m_lineStep); break;
    case ui::SB_LINERIGHT:
    case ui::SB_RIGHT: current = static_cast<std::int32_t>(current + m_lineStep); break;
    case ui::SB_PAGELEFT: current = static_cast<std::int32_t>(current - m_pageStep); break;
    case ui::SB_PAGERIGHT: current = static_cast<std::int32_t>(current + m_pageStep); break;
    case ui::SB_THUMBPOSITION:
    case ui::SB_THUMBTRACK: current = static_cast<std::int32_t>(position); break;
    default: break;
    }
    if (current < 0)
        current = 0;
    if (current > imageSize - visible)
        current = static_cast<std::int32_t>(imageSize - visible);
    setScrollPos(bar, current, true);
    m_centreX = m_visibleWidth * 0.5 + m_scrollX;
    m_centreY = m_visibleHeight * 0.5 + m_scrollY;
    ViewListener* listener = horizontal ? m_hScrollListener : m_vScrollListener;
    if (listener != nullptr)
        listener->invoke(code, position, reinterpret_cast<std::intptr_t>(scrollBar));
    publishState();
    invalidate(false);
}

}  // namespace velmora

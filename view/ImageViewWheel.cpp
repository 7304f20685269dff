// The wheel: it scrolls where a scroll bar shows, sideways with Shift, and zooms with Ctrl.

#include "view/ImageView.h"

#include "platform/ui/Messages.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velmora {

namespace {

// A notch scrolls three page steps, as the platform's wheel scrolls three lines.
constexpr int kPageStepsPerNotch = 3;

// Whole notches of the wheel so far; what is short of a notch waits for the next delta.
int takeNotches(int& remainder, int delta) {
    remainder += delta;
    const int notches = remainder / ui::WHEEL_DELTA;
    remainder -= notches * ui::WHEEL_DELTA;
    return notches;
}

}  // namespace

bool ImageView::onMouseWheel(unsigned flags, int delta, ui::Point screenPoint) {
    const int notches = takeNotches(m_wheelRemainder[ui::SB_VERT], delta);
    if (flags & ui::MK_CONTROL) {
        screenToClient(screenPoint);
        bool zoomed = false;
        for (int notch = 0; notch < std::abs(notches); ++notch)
            zoomed = wheelZoom(notches > 0, screenPoint) || zoomed;
        if (zoomed)
            afterWheel(true);
        return true;
    }
    // Forward scrolls toward the top, or with Shift toward the left.
    if (wheelScroll((flags & ui::MK_SHIFT) ? ui::SB_HORZ : ui::SB_VERT, -notches))
        afterWheel(false);
    return true;
}

bool ImageView::onMouseHWheel(unsigned, int delta, ui::Point) {
    if (wheelScroll(ui::SB_HORZ, takeNotches(m_wheelRemainder[ui::SB_HORZ], delta)))
        afterWheel(false);
    return true;
}

// Through the scroll bar's own path, so that the thumb and the centre follow. Positive steps move
// toward the end. False when nothing scrolls that way.
bool ImageView::wheelScroll(int bar, int steps) {
    const bool horizontal = bar == ui::SB_HORZ;
    const std::int32_t imageSize = horizontal ? m_imageWidth : m_imageHeight;
    const double visible = horizontal ? m_visibleWidth : m_visibleHeight;
    if (steps == 0 || visible >= imageSize)
        return false;
    const std::int64_t pixelsPerNotch =
        std::max<std::int64_t>(1, std::llround(kPageStepsPerNotch * m_pageStepPixels / m_scale));
    const std::int64_t position = (horizontal ? m_scrollX : m_scrollY) + steps * pixelsPerNotch;
    scroll(bar, ui::SB_THUMBPOSITION, static_cast<unsigned>(std::clamp<std::int64_t>(position, 0, imageSize)), nullptr);
    return true;
}

// One zoom step that keeps the image pixel under the pointer under it. The step centres on that
// pixel, as the Zoom tool does; then, where a scroll bar shows, the scroll position moves by as
// much as the pixel now under the pointer is off, measured by the view's own conversion, which
// is exact wherever the image's edges leave room. False when the step was refused.
bool ImageView::wheelZoom(bool zoomIn, ui::Point point) {
    const ImagePoint before = windowToImage(point);
    const double scaleBefore = m_scale;
    const std::int32_t indexBefore = m_zoomIndex;
    const bool atFitBefore = m_atFit;
    zoomStep(zoomIn, before.x, before.y);
    if (m_scale == scaleBefore && m_zoomIndex == indexBefore && m_atFit == atFitBefore)
        return false;
    const ImagePoint after = windowToImage(point);
    const auto keep = [](double& centre, std::int32_t scroll, std::int32_t offBy, std::int32_t imageSize,
                         double visible) {
        if (visible >= imageSize || offBy == 0)
            return false;
        const double position = std::clamp<double>(scroll + offBy, 0.0, imageSize - visible);
        centre = visible * 0.5 + position;
        return true;
    };
    const bool movedX = keep(m_centreX, m_scrollX, before.x - after.x, m_imageWidth, m_visibleWidth);
    const bool movedY = keep(m_centreY, m_scrollY, before.y - after.y, m_imageHeight, m_visibleHeight);
    if (movedX || movedY)
        relayout();
    return true;
}

// The pointer may now be over another part of the view: the cursor is set again.
bool ImageView::zoomStepAt(bool zoomIn, ui::Point point) {
    if (!wheelZoom(zoomIn, point))
        return false;
    afterWheel(true);
    return true;
}

void ImageView::afterWheel(bool zoomed) {
    if (m_wheelListener != nullptr)
        m_wheelListener->invoke(zoomed ? 1 : 0, 0, 0);
    postMessage(ui::WM_SETCURSOR, 0, 0);
}

}  // namespace velmora

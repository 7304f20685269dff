#include "view/ImageView.h"

#include "platform/gdi/Blit.h"
#include "platform/gdi/Fill.h"
#include "platform/gdi/StretchSampling.h"

#include <algorithm>

namespace velmora {

namespace {

// Around an image smaller than the view.
constexpr gdi::ColorRef kMarginGrey = gdi::rgb(192, 192, 192);

// The view pixels [first, second) along one axis that show image pixels `first` to `last`.
std::pair<std::int32_t, std::int32_t> shownRange(const ImageView::AxisPlacement& placement, std::int32_t first,
                                                 std::int32_t last) {
    if (placement.size <= 0 || placement.sourceSize <= 0 || last < first)
        return {0, 0};
    const auto showing = [&](std::int64_t pixel) {
        const std::int64_t offset =
            gdi::stretchFirstShowing(pixel - placement.source, placement.sourceSize, placement.size);
        return placement.origin + static_cast<std::int32_t>(std::clamp<std::int64_t>(offset, 0, placement.size));
    };
    return {showing(first), showing(std::int64_t{last} + 1)};
}

}  // namespace

void ImageView::invalidateImageRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    const auto [viewLeft, viewRight] = shownRange(placementX(), left, right);
    const auto [viewTop, viewBottom] = shownRange(placementY(), top, bottom);
    if (viewLeft >= viewRight || viewTop >= viewBottom)
        return;
    const ui::Rect area{viewLeft, viewTop, viewRight, viewBottom};
    invalidateRect(&area, false);
}

// Everything goes through the back buffer, so that the owner's outline drawn over the image at
// every mouse move never flickers. Only the area being painted is drawn again: the rest of the
// back buffer still holds what the screen shows, so a moved outline or a dab costs its
// rectangles, not the view. The view lends the back buffer to its window as the paint buffer, so
// the copy to the paint context finds its pixels already there.
void ImageView::onPaint() {
    ui::PaintDC paint(*this);
    if (!m_backDC || m_image == nullptr)
        return;
    m_backDC->setClipRegion(gdi::Region(paint.paint().paint));
    const AxisPlacement across = placementX();
    const AxisPlacement down = placementY();
    gdi::fillRgn(*m_backDC, marginAround(across, down), gdi::Brush{kMarginGrey});
    m_image->drawRegion(*m_backDC, across.origin, down.origin, across.source, down.source,
                        across.source + across.sourceSize - 1, down.source + down.sourceSize - 1, across.size,
                        down.size, gdi::SRCCOPY);

    if (m_paintListener != nullptr)
        m_paintListener->invoke(reinterpret_cast<std::intptr_t>(m_backDC.get()), 0, 0);
    m_backDC->setClipRegion(std::nullopt);
    gdi::DeviceContext* screen = paint.context();
    if (screen != nullptr && screen->selectedBitmap() != m_backBitmap.get())
        gdi::bitBlt(*screen, 0, 0, viewWidth(), viewHeight(), *m_backDC, 0, 0, gdi::SRCCOPY);
}

// The view area less what the image's stretch overwrites: all of the destination, since the
// source lies inside the image and every destination pixel samples one of its pixels.
gdi::Region ImageView::marginAround(const AxisPlacement& across, const AxisPlacement& down) const {
    gdi::Region margin(m_viewRect);
    if (m_image->isValid() && m_image->bitmap && m_image->memoryDC && across.size > 0 && across.sourceSize > 0 &&
        down.size > 0 && down.sourceSize > 0)
        margin.subtract({across.origin, down.origin, across.origin + across.size, down.origin + down.size});
    return margin;
}

}  // namespace velmora

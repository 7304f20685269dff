// Layout on resize, the minimum size and the flicker-free background erase.

#include "dialog/ExtractDialog.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Fill.h"
#include "platform/gdi/Region.h"
#include "platform/ui/Messages.h"
#include "resources/ControlIds.h"

namespace velmora {

namespace {

constexpr int kTopLeft = AnchorTop | AnchorLeft;
constexpr int kTopRight = AnchorTop | AnchorRight;
constexpr int kBottomRight = AnchorBottom | AnchorRight;
constexpr int kAllSides = AnchorTop | AnchorBottom | AnchorLeft | AnchorRight;
constexpr int kTopWide = AnchorTop | AnchorLeft | AnchorRight;

struct Anchoring {
    int id;
    int flags;
};

// In registration order. The brush buttons are left out: they keep their template places.
constexpr Anchoring kAnchoring[] = {
    {res::kIdHighlighter, kTopLeft},
    {res::kIdFill, kTopLeft},
    {res::kIdEraser, kTopLeft},
    {res::kIdZoom, kTopLeft},
    {res::kIdHand, kTopLeft},
    {res::kIdOk, kTopRight},
    {res::kIdCancel, kTopRight},
    {res::kIdSegment, kTopRight},
    {res::kIdToolOptions, AnchorPaintThrough | kTopRight},
    {res::kIdBrushSizeLabel, kTopRight},
    {res::kIdBrushSize, kTopRight},
    {res::kIdHighlightLabel, kTopRight},
    {res::kIdHighlightColor, kTopRight},
    {res::kIdFillLabel, kTopRight},
    {res::kIdFillColor, kTopRight},
    {res::kIdPreview, AnchorPaintThrough | kTopRight},
    {res::kIdShowLabel, kTopRight},
    {res::kIdShow, kTopRight},
    {res::kIdDisplayLabel, kTopRight},
    {res::kIdDisplay, kTopRight},
    {res::kIdShowHighlight, kTopRight},
    {res::kIdShowFill, kTopRight},
    {res::kIdInvertMask, kTopRight},
    {res::kIdViewFrame, kAllSides},
    {res::kIdHintLine, kTopWide},
    {res::kIdUpperSeparator, kTopLeft},
    {res::kIdLowerSeparator, kTopLeft},
    {res::kIdLogo, kBottomRight},
    {res::kIdMakerName, kBottomRight},
    {res::kIdMakerLink, AnchorPaintThrough | kBottomRight},
    {res::kIdSettings, AnchorPaintThrough | kTopRight},
    {res::kIdWithSmoothing, kTopRight},
};

// The view keeps a small border inside its frame when choosing the opening zoom.
constexpr int kFitBorder = 4;

}  // namespace

void ExtractDialog::initLayout(int options) {
    m_layout.clear();
    for (const Anchoring& anchoring : kAnchoring)
        m_layout.add(anchoring.id, anchoring.flags);
    m_layout.init(this, options);
    m_layout.layout(getWindowRect());
}

void ExtractDialog::onSize(unsigned, int, int) {
    defaultProc();
    if (!m_windowState.m_initialised)
        return;
    if (m_windowState.m_firstSizePending)
        firstSizeStep();
    else
        normalSizeStep();
}

void ExtractDialog::firstSizeStep() {
    m_windowState.m_firstSizePending = false;
    const ui::Rect window = getWindowRect();
    m_bounds.m_minTrackWidth = ui::width(window);
    m_bounds.m_minTrackHeight = ui::height(window);
    for (EtchedLine* separator : {&m_upperSeparator, &m_lowerSeparator}) {
        ui::Rect line = separator->getWindowRect();
        screenToClient(line);
        separator->moveWindow(line.left, (line.top + line.bottom) / 2, ui::width(line), 1, true);
    }
    moveWindow(m_bounds.m_startRect, true);
    postMessage(ui::WM_SIZE, 0, 0);
    postMessage(ui::WM_MOVE, 0, 0);
}

void ExtractDialog::normalSizeStep() {
    m_layout.layout(getWindowRect());
    ui::Rect frame = getDlgItem(res::kIdViewFrame)->getWindowRect();
    screenToClient(frame);
    m_view.moveWindow(frame, true);
    m_view.resizeBuffer();
    if (!m_windowState.m_viewFitted) {
        m_windowState.m_viewFitted = true;
        chooseOpeningZoom(true);
    }
    invalidate(true);
}

// An image that fits the view is shown at actual size, a larger one fitted.
void ExtractDialog::chooseOpeningZoom(bool fitFirst) {
    const ui::Rect view = m_view.getWindowRect();
    const std::int32_t w = ui::width(view) - kFitBorder;
    const std::int32_t h = ui::height(view) - kFitBorder;
    const bool fits = m_sourceImage->height <= h && m_sourceImage->width <= w;
    if (fitFirst || !fits)
        m_view.computeFit(w, h);
    if (fits)
        m_view.zoomToActualSize();
    else
        m_view.zoomToFit();
}

void ExtractDialog::fitToView() {
    const ui::Rect view = m_view.getWindowRect();
    m_view.computeFit(ui::width(view) - kFitBorder, ui::height(view) - kFitBorder);
    m_view.zoomToFit();
    onViewWheel(1);
}

void ExtractDialog::onGetMinMaxInfo(ui::MinMaxInfo* info) {
    info->minTrackSize = {static_cast<std::int32_t>(m_bounds.m_minTrackWidth),
                          static_cast<std::int32_t>(m_bounds.m_minTrackHeight)};
}

// Paints the button face around the children, never under them, so that resizing does not flicker.
bool ExtractDialog::onEraseBkgnd(gdi::DeviceContext* dc) {
    if (dc == nullptr)
        return false;
    ui::Rect view = m_view.getWindowRect();
    screenToClient(view);
    gdi::excludeClipRect(*dc, view.left, view.top, view.right, view.bottom);
    gdi::Region region(getClientRect());
    for (ui::Window* child : children()) {
        if (!child->isWindowVisible())
            continue;
        const LayoutEntry* entry = m_layout.entryOf(*child);
        if (entry != nullptr && (entry->flags & AnchorPaintThrough) != 0)
            continue;
        ui::Rect place = child->getWindowRect();
        screenToClient(place);
        region.subtract(place);
    }
    gdi::fillRgn(*dc, region, gdi::Brush{m_layout.backgroundColour()});
    return true;
}

}  // namespace velmora

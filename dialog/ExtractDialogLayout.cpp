// Layout on resize, the minimum size and the flicker-free background erase.

#include "dialog/ExtractDialog.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Fill.h"
#include "platform/gdi/Region.h"
#include "platform/ui/Messages.h"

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
    {1062, kTopLeft},  {1063, kTopLeft},  {1064, kTopLeft},
    {1068, kTopLeft},  {1069, kTopLeft},  {1, kTopRight},
    {2, kTopRight},    {3, kTopRight},    {1081, AnchorPaintThrough | kTopRight},
    {1020, kTopRight}, {1070, kTopRight}, {1082, kTopRight},
    {1071, kTopRight}, {1083, kTopRight}, {1072, kTopRight},
    {1084, AnchorPaintThrough | kTopRight}, {1085, kTopRight}, {1075, kTopRight},
    {1086, kTopRight}, {1076, kTopRight}, {1077, kTopRight},
    {1078, kTopRight}, {1092, kTopRight}, {1087, kAllSides},
    {1088, kTopWide},  {1079, kTopLeft},  {1080, kTopLeft},
    {1089, kBottomRight}, {1090, kBottomRight}, {1091, AnchorPaintThrough | kBottomRight},
    {1095, AnchorPaintThrough | kTopRight}, {1093, kTopRight},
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
    if (!m_initialised)
        return;
    if (m_firstSizePending)
        firstSizeStep();
    else
        normalSizeStep();
}

void ExtractDialog::firstSizeStep() {
    m_firstSizePending = false;
    const ui::Rect window = getWindowRect();
    m_minTrackWidth = ui::width(window);
    m_minTrackHeight = ui::height(window);
    for (EtchedLine* separator : {&m_upperSeparator, &m_lowerSeparator}) {
        ui::Rect line = separator->getWindowRect();
        screenToClient(line);
        separator->moveWindow(line.left, (line.top + line.bottom) / 2, ui::width(line), 1, true);
    }
    moveWindow(m_startRect, true);
    postMessage(ui::WM_SIZE, 0, 0);
    postMessage(ui::WM_MOVE, 0, 0);
}

void ExtractDialog::normalSizeStep() {
    m_layout.layout(getWindowRect());
    ui::Rect frame = getDlgItem(kViewFrame)->getWindowRect();
    screenToClient(frame);
    m_view.moveWindow(frame, true);
    m_view.resizeBuffer();
    if (!m_viewFitted) {
        m_viewFitted = true;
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
    info->minTrackSize = {static_cast<std::int32_t>(m_minTrackWidth), static_cast<std::int32_t>(m_minTrackHeight)};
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

// Tool selection, the view's mouse dispatch and the brush outline.

#include "dialog/ExtractDialog.h"

#include "platform/gdi/Arc.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Resources.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"
#include "segment/Marks.h"

namespace velmora {

namespace {

// The brushes add to the object with the left button's strokes and take from it with the right's.
constexpr int kLeftButtonStroke = 1;
constexpr int kRightButtonStroke = 0;
// XOR with white inverts what lies under the outline, so that it shows on any image.
constexpr gdi::ColorRef kOutlinePenColour = gdi::rgb(255, 255, 255);

}  // namespace

void ExtractDialog::onHighlighterTool() { clickTool(ToolHighlighter); }
void ExtractDialog::onFillTool() { clickTool(ToolFill); }
void ExtractDialog::onEraserTool() { clickTool(ToolEraser); }
void ExtractDialog::onZoomTool() { clickTool(ToolZoom); }
void ExtractDialog::onHandTool() { clickTool(ToolHand); }
void ExtractDialog::onHardBrushTool() { clickTool(ToolHardBrush); }
void ExtractDialog::onSoftBrushTool() { clickTool(ToolSoftBrush); }
void ExtractDialog::onBoundaryBrushTool() { clickTool(ToolBoundaryBrush); }

void ExtractDialog::clickTool(ToolId tool) {
    applyToolCursor(toolCursor(tool));
    selectTool(tool);
}

const ui::Cursor* ExtractDialog::toolCursor(ToolId tool) const {
    if (tool == ToolZoom) {
        if (m_view.isAtMaxZoom())
            return ui::loadCursor(res::kZoomLimitCursor);
        return ui::loadCursor(altOrCtrlHeld() ? res::kZoomOutCursor : res::kZoomInCursor);
    }
    const int cursor = kTools[tool].cursor;
    return cursor == kNoResource ? nullptr : ui::loadCursor(cursor);
}

// The view takes the cursor at once and shows or hides the brush outline.
void ExtractDialog::applyToolCursor(const ui::Cursor* cursor) {
    m_view.setToolCursor(cursor);
    m_view.postMessage(ui::WM_SETCURSOR, 0, 0);
    m_view.invalidate(true);
}

void ExtractDialog::selectTool(ToolId tool) {
    if (m_tool < ToolNone) {
        // NOTE: a tool whose button was just disabled keeps its disabled icon.
        HoverButton& previous = toolButton(m_tool);
        const int disabledIcon = kTools[m_tool].disabledIcon;
        setButtonIcon(previous, !previous.isWindowEnabled() && disabledIcon != kNoResource ? disabledIcon
                                                                                           : kTools[m_tool].normalIcon);
    }
    m_tool = tool;
    if (m_tool < ToolNone)
        setButtonIcon(toolButton(m_tool), kTools[m_tool].selectedIcon);
    invalidate(true);
}

void ExtractDialog::onViewLeftDown(int x, int y) {
    if (m_tool == ToolFill) {
        x += res::kFillCursorOffset;
        y += res::kFillCursorOffset;
    }
    const ImageView::ImagePoint point = m_view.windowToImage({x, y});
    if (m_keys.m_handOverride) {
        beginPan(point.x, point.y);
        return;
    }
    if (isBrush(m_tool)) {
        beginAction();
        beginStroke(point.x, point.y, kLeftButtonStroke);
        return;
    }
    switch (m_tool) {
    case ToolHighlighter:
    case ToolEraser:
        beginAction();
        clearFill();
        setShowOverlayCheck(res::kIdShowHighlight, true);
        beginStroke(point.x, point.y, kLeftButtonStroke);
        break;
    case ToolFill:
        // The bucket's tip off the image (in the margin, or past the edge by the offset) fills nothing.
        if (!point.insideX || !point.insideY)
            break;
        beginAction();
        setShowOverlayCheck(res::kIdShowFill, true);
        beginBusy();
        fillRegion(point.y, point.x);
        m_cursor.m_restoreCursorPending = true;
        break;
    case ToolZoom: zoomAt(!altOrCtrlHeld(), point); break;
    case ToolHand: beginPan(point.x, point.y); break;
    default: break;
    }
}

// The right button takes away with the brushes and zooms out with the Zoom tool.
void ExtractDialog::onViewRightDown(int x, int y) {
    const ImageView::ImagePoint point = m_view.windowToImage({x, y});
    if (isBrush(m_tool)) {
        beginAction();
        beginStroke(point.x, point.y, kRightButtonStroke);
    } else if (m_tool == ToolZoom) {
        zoomAt(false, point);
    }
}

// One step of the zoom table at the clicked pixel; at a limit the cursor says so from the next
// mouse movement on.
void ExtractDialog::zoomAt(bool zoomIn, const ImageView::ImagePoint& point) {
    m_view.zoomStep(zoomIn, point.x, point.y);
    if (m_view.isAtMaxZoom() || m_view.isAtMinZoom())
        m_view.setToolCursor(ui::loadCursor(res::kZoomLimitCursor));
}

void ExtractDialog::onViewLeftUp(int, int) {
    if (m_keys.m_handOverride) {
        endPan();
        return;
    }
    if (paintsStrokes(m_tool))
        endStroke();
    if (m_tool == ToolHand)
        endPan();
    // The eraser took the last highlight away: the marks start again.
    if (m_tool == ToolEraser && !markContains(MarkHighlight)) {
        m_marks.m_haveHighlight = false;
        enableTool(ToolFill, false);
        enableTool(ToolEraser, false);
        onHighlighterTool();
        m_marks.m_workflowStep = StepUnmarked;
        setHint(HintWorkflow);
    }
}

void ExtractDialog::onViewRightUp(int, int) {
    if (isBrush(m_tool))
        endStroke();
}

void ExtractDialog::onViewMouseMove(int flags, int x, int y) {
    const ImageView::ImagePoint point = m_view.windowToImage({x, y});
    m_cursor.m_cursorOutsideView = false;
    if (m_keys.m_handOverride) {
        if (flags == 0)
            invalidateOutline();
        else if (m_pan.m_panning)
            panTo(point.x, point.y);
        return;
    }
    if (flags == 0) {
        // The brush outline follows the pointer.
        invalidateOutline();
        return;
    }
    if (m_tool == ToolHand) {
        if (m_pan.m_panning)
            panTo(point.x, point.y);
    } else if (paintsStrokes(m_tool)) {
        strokeStep(point);
    }
}

// The first point off the image still joins the stroke; later ones are skipped, and the first
// point back on the image restarts the stroke there.
void ExtractDialog::strokeStep(const ImageView::ImagePoint& point) {
    const bool inside = point.insideX && point.insideY;
    if (!m_stroke.m_stroking) {
        invalidateOutline();
        return;
    }
    if (!inside && m_stroke.m_lastPointOutside) {
        m_stroke.m_strokeBroken = true;
        invalidateOutline();
        return;
    }
    if (m_stroke.m_strokeBroken) {
        m_stroke.m_strokeBroken = false;
        m_stroke.m_lastX = point.x;
        m_stroke.m_lastY = point.y;
        invalidateOutline();
        return;
    }
    continueStroke(point.x, point.y);
    m_stroke.m_lastPointOutside = !inside;
}

void ExtractDialog::onViewPaint(gdi::DeviceContext* dc) {
    if (m_cursor.m_restoreCursorPending) {
        m_cursor.m_restoreCursorPending = false;
        ui::setCursor(m_cursor.m_savedCursor);
    }
    if (dc == nullptr)
        return;
    const gdi::Region* clip = dc->clipRegion();
    const ui::Rect painted =
        clip == nullptr ? m_view.getClientRect() : (clip->rects().empty() ? ui::Rect{} : clip->rects().front());
    const ui::Rect box = brushOutlineBox();
    if (!box.isEmpty())
        drawBrushOutline(*dc);
    const ui::Rect drawn = intersection(box, painted);
    m_cursor.m_outlineArea = covers(painted, m_cursor.m_outlineArea) ? drawn : bounds(m_cursor.m_outlineArea, drawn);
    // The pointer moved on after the paint was asked for: the rest of the outline comes next.
    if (!covers(painted, box))
        m_view.invalidateRect(&box, false);
}

ui::Rect ExtractDialog::brushOutlineBox() const {
    if (m_cursor.m_cursorOutsideView || !paintsStrokes(m_tool) || m_keys.m_handOverride)
        return {};
    ui::Point pointer = ui::getCursorPos();
    if (!getWindowRect().contains(pointer.x, pointer.y))
        return {};
    m_view.screenToClient(pointer);
    if (m_view.isOutsideView(pointer.x, pointer.y))
        return {};
    const ImageView::ImagePoint pixel = m_view.windowToImage(pointer);
    const double rw = m_view.imageLengthToWindow(brushRadius() + 1);
    const ui::Point centre = m_view.imageToWindow(pixel.x + 0.5, pixel.y + 0.5);
    // A pixel of slack around the circle's bounding square, which the pen may touch on both sides.
    const ui::Rect square{static_cast<std::int32_t>(centre.x - rw) - 1, static_cast<std::int32_t>(centre.y - rw) - 1,
                          static_cast<std::int32_t>(centre.x + rw) + 2, static_cast<std::int32_t>(centre.y + rw) + 2};
    return intersection(square, m_view.getClientRect());
}

void ExtractDialog::invalidateOutline() {
    if (m_cursor.m_restoreCursorPending) {
        m_view.invalidate(false);
        return;
    }
    const ui::Rect area = bounds(m_cursor.m_outlineArea, brushOutlineBox());
    if (!area.isEmpty())
        m_view.invalidateRect(&area, false);
}

void ExtractDialog::invalidateStrokeBox(const ui::Rect& imageBox) {
    const ui::Rect changed = bounds(imageBox, m_preview.m_labelChangeBox);
    m_preview.m_labelChangeBox = {};
    if (!changed.isEmpty())
        m_view.invalidateImageRect(changed.left, changed.top, changed.right - 1, changed.bottom - 1);
    invalidateOutline();
}

// A one-pixel XOR circle of the brush's radius plus one around the centre of the pixel under the
// pointer, in place of the hidden system cursor.
void ExtractDialog::drawBrushOutline(gdi::DeviceContext& dc) {
    ui::Point pointer = ui::getCursorPos();
    m_view.screenToClient(pointer);
    const gdi::Pen pen{kOutlinePenColour};
    const gdi::Pen* previousPen = gdi::selectObject(dc, &pen);
    const int previousMode = gdi::setROP2(dc, gdi::R2_XORPEN);
    const ImageView::ImagePoint pixel = m_view.windowToImage(pointer);
    const double rw = m_view.imageLengthToWindow(brushRadius() + 1);
    const ui::Point centre = m_view.imageToWindow(pixel.x + 0.5, pixel.y + 0.5);
    const auto left = static_cast<std::int32_t>(centre.x - rw);
    const auto right = static_cast<std::int32_t>(centre.x + rw);
    const auto top = static_cast<std::int32_t>(centre.y - rw);
    const auto bottom = static_cast<std::int32_t>(centre.y + rw);
    gdi::arc(dc, left, top, right, bottom, left, centre.y, right, centre.y);
    gdi::arc(dc, left, top, right, bottom, right, centre.y, left, centre.y);
    // NOTE: restored even when none was selected, since this pen lives only for this paint.
    gdi::selectObject(dc, previousPen);
    gdi::setROP2(dc, previousMode);
}

// The wait cursor until the next view paint puts the current one back.
void ExtractDialog::beginBusy() {
    m_cursor.m_savedCursor = ui::getCursor();
    ui::setCursor(ui::loadSystemCursor(ui::IDC_WAIT));
}

int ExtractDialog::brushRadius() const {
    return static_cast<int>(m_brushSizeCombo.getItemData(m_brushSizeCombo.getCurSel()));
}

void ExtractDialog::beginPan(double x, double y) {
    m_pan.m_panning = true;
    m_pan.m_panOriginX = x;
    m_pan.m_panOriginY = y;
}

void ExtractDialog::panTo(double x, double y) { m_view.pan(-(x - m_pan.m_panOriginX), -(y - m_pan.m_panOriginY)); }

}  // namespace velmora

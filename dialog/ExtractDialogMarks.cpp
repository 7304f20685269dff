// Strokes, the highlighter and eraser dabs, and the fill with its workflow steps.

#include "dialog/ExtractDialog.h"

#include "dialog/DisplayTables.h"
#include "dialog/StrokePath.h"
#include "image/PixelLayout.h"
#include "segment/Marks.h"
#include "segment/Segmenter.h"

#include <algorithm>

namespace velmora {

void ExtractDialog::beginStroke(double x, double y, int button) {
    m_stroke.m_stroking = true;
    m_stroke.m_lastX = static_cast<std::int32_t>(x);
    m_stroke.m_lastY = static_cast<std::int32_t>(y);
    m_stroke.m_strokeButton = button;
    m_stroke.m_strokeRadius = brushRadius();
    const double bound = (m_stroke.m_strokeRadius + 0.5) * (m_stroke.m_strokeRadius + 0.5);
    m_stroke.m_strokeRadiusSq = static_cast<int>(bound);
    m_preview.m_labelChangeBox = {};
    paintDab(m_stroke.m_lastX, m_stroke.m_lastY, m_stroke.m_strokeButton);
    invalidateStrokeBox(dabBox(m_stroke.m_lastX, m_stroke.m_lastY));
}

void ExtractDialog::continueStroke(double x, double y) {
    if (!m_stroke.m_stroking)
        return;
    const StrokeSegment segment = strokeTo({m_stroke.m_lastX, m_stroke.m_lastY}, x, y, m_stroke.m_strokeStep);
    if (segment.dabs.empty())
        return;
    ui::Rect box;
    for (const DabPoint& dab : segment.dabs) {
        paintDab(dab.x, dab.y, m_stroke.m_strokeButton);
        box = bounds(box, dabBox(dab.x, dab.y));
    }
    m_stroke.m_lastX = segment.last.x;
    m_stroke.m_lastY = segment.last.y;
    invalidateStrokeBox(box);
}

// The image pixels a dab of the stroke at (x, y) may change, right and bottom exclusive.
ui::Rect ExtractDialog::dabBox(std::int32_t x, std::int32_t y) const {
    const std::int64_t radius = m_stroke.m_strokeRadius;
    const auto clampTo = [](std::int64_t value, std::int32_t size) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, size));
    };
    return {clampTo(x - radius, m_markMap.width), clampTo(y - radius, m_markMap.height),
            clampTo(std::int64_t{x} + radius + 1, m_markMap.width),
            clampTo(std::int64_t{y} + radius + 1, m_markMap.height)};
}

void ExtractDialog::paintDab(std::int32_t x, std::int32_t y, int button) {
    switch (m_tool) {
    case ToolHighlighter: highlightDab(x, y); break;
    case ToolEraser: eraseDab(x, y); break;
    case ToolHardBrush:
        if (m_engine != nullptr)
            m_engine->hardBrush(x, y, button, m_stroke.m_strokeRadius);
        break;
    case ToolSoftBrush:
        if (m_engine != nullptr)
            m_engine->softBrush(x, y, button, m_stroke.m_strokeRadius);
        break;
    case ToolBoundaryBrush:
        if (m_engine != nullptr)
            m_engine->boundaryBrush(x, y, m_stroke.m_strokeRadius, m_pressure);
        break;
    default: break;
    }
}

// Every pixel of the stroke's disc around (x, y) that lies on the image, as (row, column).
template <typename PixelAction>
void ExtractDialog::forEachDabPixel(std::int32_t x, std::int32_t y, PixelAction action) {
    const std::int64_t radius = m_stroke.m_strokeRadius;
    const std::int64_t top = std::max<std::int64_t>(std::int64_t{y} - radius, 0);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{y} + radius, m_markedImage.height - 1);
    const std::int64_t left = std::max<std::int64_t>(std::int64_t{x} - radius, 0);
    const std::int64_t right = std::min<std::int64_t>(std::int64_t{x} + radius, m_markedImage.width - 1);
    for (std::int64_t row = top; row <= bottom; ++row) {
        const std::int64_t dy = row - y;
        for (std::int64_t column = left; column <= right; ++column) {
            const std::int64_t dx = column - x;
            if (dy * dy + dx * dx <= m_stroke.m_strokeRadiusSq)
                action(static_cast<std::int32_t>(row), static_cast<std::int32_t>(column));
        }
    }
}

void ExtractDialog::highlightDab(std::int32_t x, std::int32_t y) {
    ColorImage& shown = m_preview.m_showMode == kShowExtracted ? m_extractedImage : m_markedImage;
    touchDab(shown, x, y);
    forEachDabPixel(x, y, [&](std::int32_t row, std::int32_t column) {
        m_composer.highlightPixel(*m_sourceImage, row, column, shown);
        m_markMap.rows[row][column] = MarkHighlight;
    });
    // The extracted image's background is not the source, and a hidden highlight was not drawn
    // elsewhere: the image is no longer what a composition gives.
    if (m_preview.m_showMode == kShowExtracted)
        staleShownWithin(dabBox(x, y));
    else if (!m_preview.m_shownComposition.highlight)
        invalidateShownComposition();
    if (!m_preview.m_showHighlight) {
        m_preview.m_showHighlight = 1;
        m_composer.setShowHighlight(true);
    }
    if (!m_marks.m_haveHighlight) {
        m_marks.m_haveHighlight = true;
        enableTool(ToolFill, true);
        enableTool(ToolEraser, true);
        m_marks.m_workflowStep = StepHighlighted;
        setHint(HintWorkflow);
    }
    if (m_marks.m_workflowStep != StepHighlighted) {
        m_marks.m_workflowStep = StepHighlighted;
        setHint(HintWorkflow);
    }
}

// The source pixel back into the image: what an unmarked pixel looks like.
void ExtractDialog::restorePixel(std::int32_t row, std::int32_t column, ColorImage& image) const {
    constexpr std::size_t kPixelBytes = pixelBytes(FormatBgr, Depth8);
    const std::size_t at = static_cast<std::size_t>(column) * kPixelBytes;
    std::copy_n(m_sourceImage->rows[row] + at, kPixelBytes, image.rows[row] + at);
}

void ExtractDialog::eraseDab(std::int32_t x, std::int32_t y) {
    // The extracted image keeps the erased highlight until it is composed again.
    if (m_preview.m_showMode == kShowExtracted)
        staleShownWithin(dabBox(x, y));
    touchDab(m_markedImage, x, y);
    forEachDabPixel(x, y, [&](std::int32_t row, std::int32_t column) {
        restorePixel(row, column, m_markedImage);
        m_markMap.rows[row][column] = MarkNone;
    });
}

void ExtractDialog::clearFill() {
    m_segmentButton.enableWindow(false);
    if (!m_marks.m_fillMarked)
        return;
    m_marks.m_fillMarked = false;
    if (m_preview.m_showMode == kShowExtracted)
        invalidateShownComposition();
    m_view.invalidate(false);
    for (std::int32_t row = 0; row < m_markMap.height; ++row) {
        std::uint8_t* marks = m_markMap.rows[row];
        for (std::int32_t column = 0; column < m_markMap.width; ++column) {
            if (marks[column] == MarkFill) {
                m_undo.m_journals[kMarkMapJournal].touch(row, column);
                m_undo.m_journals[kMarkedJournal].touch(row, column);
                marks[column] = MarkNone;
                restorePixel(row, column, m_markedImage);
            }
        }
    }
}

bool ExtractDialog::markContains(std::uint8_t value) const { return velmora::markContains(m_markMap, value); }

void ExtractDialog::fillRegion(std::int32_t row, std::int32_t column) {
    // The region can be any part of the map; what it did not change leaves the record again.
    m_undo.m_journals[kMarkMapJournal].touchAll();
    const FillResult result = fillMarkRegion(m_markMap, row, column);
    m_undo.m_journals[kMarkMapJournal].forgetUnchanged();
    if (result == FillResult::Nothing)
        return;
    if (result == FillResult::Filled)
        m_marks.m_fillMarked = true;
    composeMarked();
    afterFill(result == FillResult::Filled);
}

// The workflow after a fill. OK comes with Segment whenever a fill is ready (the step-2 hint offers
// it); OK then seeds the engine itself. A fill that leaves nothing to segment takes OK away again
// unless a Segment since the run opened or since Reset left a segmentation for it.
void ExtractDialog::afterFill(bool filled) {
    if (filled) {
        m_preview.m_showFill = 1;
        m_composer.setShowFill(true);
    }
    const bool ready = filled ? markContains(MarkNone) : markContains(MarkFill);
    if (ready) {
        m_segmentButton.enableWindow(true);
        m_okButton.enableWindow(true);
        if (m_marks.m_workflowStep == StepFillReady)
            return;
        m_marks.m_workflowStep = StepFillReady;
    } else {
        m_segmentButton.enableWindow(false);
        if (!m_run.m_engineSeeded)
            m_okButton.enableWindow(false);
        m_marks.m_workflowStep = filled ? StepFillLeaked : StepHighlighted;
    }
    setHint(HintWorkflow);
}

}  // namespace velmora

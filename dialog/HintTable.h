#pragma once

#include "resources/ControlIds.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace velmora {

// What the hint line shows: one hint per control that has one, or the hint of the workflow step.
enum HintId : int {
    HintHighlighter = 0,
    HintFill = 1,
    HintEraser = 2,
    HintHardBrush = 3,
    HintSoftBrush = 4,
    HintBoundaryBrush = 5,
    HintZoom = 6,
    HintHand = 7,
    HintBrushSize = 8,
    HintHighlightColor = 9,
    HintFillColor = 10,
    HintShow = 11,
    HintDisplay = 12,
    HintOk = 13,
    HintCancel = 14,
    HintSegment = 15,
    HintShowFill = 16,
    HintShowHighlight = 17,
    HintWorkflow = 18,
};

struct HintRow {
    HintId hint;
    int control;
    // NOTE: the leading and trailing blanks are part of the texts.
    std::string_view text;
};

// Indexed by HintId.
inline constexpr std::array<HintRow, HintWorkflow> kHints = {{
    {HintHighlighter, res::kIdHighlighter, " Marks the edges of the areas you want to retain."},
    {HintFill, res::kIdFill, " Fills the areas you want to retain."},
    {HintEraser, res::kIdEraser, " Erases the edge highlight."},
    {HintHardBrush, res::kIdHardBrush,
     " Strong refine brush. Left mouse button makes mask opaque and right mouse button make mask transparent. "},
    {HintSoftBrush, res::kIdSoftBrush,
     " Soft refine brush. Left mouse button makes mask opaque and right mouse button make mask transparent."},
    {HintBoundaryBrush, res::kIdBoundaryBrush,
     " Makes current segmentation boundary smoother. Press 1-9,0 to change pressure."},
    {HintZoom, res::kIdZoom, " Click or drag over the area you want to enlarge. Press Alt to zoom out."},
    {HintHand, res::kIdHand, " Drag to move the image in the window."},
    {HintBrushSize, res::kIdBrushSize,
     " Enter a size for the Edge Highlighter, Eraser, Hard Brush, Soft Brush and Boundary Brush tools. "},
    {HintHighlightColor, res::kIdHighlightColor, " Specify the color used by the Edge Highlighter tool. "},
    {HintFillColor, res::kIdFillColor, " Specify the color used by the Fill tool. "},
    {HintShow, res::kIdShow, " Display the original, full image or the extracter, partial one. "},
    {HintDisplay, res::kIdDisplay, " Choose how to display the background area after its removal. "},
    {HintOk, res::kIdOk, " Applies the current results to the current document."},
    {HintCancel, res::kIdCancel, " Closes the dialog without making any changes. Hold down Alt to Reset instead. "},
    {HintSegment, res::kIdSegment,
     " Computes the extraction for the current settings and displays the result in the dialog image. "},
    {HintShowFill, res::kIdShowFill, " Toggle the display of the fill color defining the areas to be retained. "},
    {HintShowHighlight, res::kIdShowHighlight, " Toggle the display of the edge highlight. "},
}};

// Where the user is in the workflow, which picks the workflow hint.
enum WorkflowStep : int {
    StepUnmarked = 0,
    StepHighlighted = 1,
    StepFillReady = 2,
    StepSegmented = 3,
    // The fill leaked: no unmarked pixel is left.
    StepFillLeaked = 4,
};

// Indexed by WorkflowStep.
inline constexpr std::array<std::string_view, StepFillLeaked + 1> kWorkflowHints = {{
    " Use the Highlighter tool to cover the edges of areas to be retained. ",
    " Click the Fill tool in the areas you want to retain. ",
    " Click Preview to see the image with the background removed or OK to extract and exit immediately. ",
    " Click OK to apply results or use Hard brush, Soft brush, Boundary brush tools to modify results. ",
    " Extend the edge highlight to fully enclose you want to retain. ",
}};

// Labels and controls without a row of their own show the workflow hint.
constexpr HintId hintOfControl(int controlId) {
    for (const HintRow& row : kHints)
        if (row.control == controlId)
            return row.hint;
    return HintWorkflow;
}

// The hint line's text: the control's hint, or for HintWorkflow the hint of the workflow step.
constexpr std::string_view hintText(HintId hint, WorkflowStep workflowStep) {
    return hint == HintWorkflow ? kWorkflowHints[workflowStep] : kHints[static_cast<std::size_t>(hint)].text;
}

}  // namespace velmora

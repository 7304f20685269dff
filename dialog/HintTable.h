#pragma once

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
    {HintHighlighter, 1062, " Marks the edges of the areas you want to retain."},
    {HintFill, 1063, " Fills the areas you want to retain."},
    {HintEraser, 1064, " Erases the edge highlight."},
    {HintHardBrush, 1065,
     " Strong refine brush. Left mouse button makes mask opaque and right mouse button make mask transparent. "},
    {HintSoftBrush, 1066,
     " Soft refine brush. Left mouse button makes mask opaque and right mouse button make mask transparent."},
    {HintBoundaryBrush, 1067, " Makes current segmentation boundary smoother. Press 1-9,0 to change pressure."},
    {HintZoom, 1068, " Click or drag over the area you want to enlarge. Press Alt to zoom out."},
    {HintHand, 1069, " Drag to move the image in the window."},
    {HintBrushSize, 1070,
     " Enter a size for the Edge Highlighter, Eraser, Hard Brush, Soft Brush and Boundary Brush tools. "},
    {HintHighlightColor, 1071, " Specify the color used by the Edge Highlighter tool. "},
    {HintFillColor, 1072, " Specify the color used by the Fill tool. "},
    {HintShow, 1075, " Display the original, full image or the extracter, partial one. "},
    {HintDisplay, 1076, " Choose how to display the background area after its removal. "},
    {HintOk, 1, " Applies the current results to the current document."},
    {HintCancel, 2, " Closes the dialog without making any changes. Hold down Alt to Reset instead. "},
    {HintSegment, 3, " Computes the extraction for the current settings and displays the result in the dialog image. "},
    {HintShowFill, 1078, " Toggle the display of the fill color defining the areas to be retained. "},
    {HintShowHighlight, 1077, " Toggle the display of the edge highlight. "},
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
constexpr std::string_view hintText(HintId hint, int workflowStep) {
    return hint == HintWorkflow ? kWorkflowHints[static_cast<std::size_t>(workflowStep)]
                                : kHints[static_cast<std::size_t>(hint)].text;
}

}  // namespace velmora

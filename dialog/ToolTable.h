#pragma once

#include "HintTable.h"

#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace velmora {

enum ToolId : int {
    ToolHighlighter = 0,
    ToolFill = 1,
    ToolEraser = 2,
    ToolZoom = 3,
    ToolHand = 4,
    ToolHardBrush = 5,
    ToolSoftBrush = 6,
    ToolBoundaryBrush = 7,
    // No tool: stands for the absence of a hovered tool button.
    ToolNone = 8,
};

// Marks an icon or cursor a tool does not have.
inline constexpr int kNoResource = 0;

struct ToolRow {
    ToolId tool;
    int button;
    int normalIcon;
    int selectedIcon;
    int hoverIcon;
    // kNoResource for the tools whose button is never disabled.
    int disabledIcon;
    // The cursor inside the view; kNoResource hides the pointer, since the brush outline takes its place.
    // NOTE: Zoom shows this zoom-in cursor only away from the zoom limits and while Alt is up.
    int cursor;
    // The virtual-key code of the tool's letter.
    char key;
    HintId hint;
    std::string_view tooltip;
    // Drags paint dabs along the pointer's path, and the brush outline stands in for the cursor.
    bool paintsStrokes;
    // A refinement brush: it corrects the segmentation, the left button adding to the object and the
    // right one taking away.
    bool isBrush;
};

// Indexed by ToolId.
inline constexpr std::array<ToolRow, ToolNone> kTools = {{
    {ToolHighlighter, res::kIdHighlighter, res::kHighlighterIcon, res::kHighlighterSelectedIcon,
     res::kHighlighterHoverIcon, kNoResource, kNoResource, 'B', HintHighlighter, "Edge highlighter Tool (B)", true,
     false},
    {ToolFill, res::kIdFill, res::kFillIcon, res::kFillSelectedIcon, res::kFillHoverIcon, res::kFillDisabledIcon,
     res::kFillCursor, 'G', HintFill, "Fill Tool (G)", false, false},
    {ToolEraser, res::kIdEraser, res::kEraserIcon, res::kEraserSelectedIcon, res::kEraserHoverIcon,
     res::kEraserDisabledIcon, kNoResource, 'E', HintEraser, "Eraser Tool (E)", true, false},
    {ToolZoom, res::kIdZoom, res::kZoomIcon, res::kZoomSelectedIcon, res::kZoomHoverIcon, kNoResource,
     res::kZoomInCursor, 'Z', HintZoom, "Zoom Tool (Z)", false, false},
    {ToolHand, res::kIdHand, res::kHandIcon, res::kHandSelectedIcon, res::kHandHoverIcon, kNoResource, res::kHandCursor,
     'H', HintHand, "Hand Tool (H)", false, false},
    {ToolHardBrush, res::kIdHardBrush, res::kHardBrushIcon, res::kHardBrushSelectedIcon, res::kHardBrushHoverIcon,
     res::kHardBrushDisabledIcon, kNoResource, 'C', HintHardBrush, "Hard Brush Tool (C)", true, true},
    {ToolSoftBrush, res::kIdSoftBrush, res::kSoftBrushIcon, res::kSoftBrushSelectedIcon, res::kSoftBrushHoverIcon,
     res::kSoftBrushDisabledIcon, kNoResource, 'S', HintSoftBrush, "Soft Brush Tool (S)", true, true},
    {ToolBoundaryBrush, res::kIdBoundaryBrush, res::kBoundaryBrushIcon, res::kBoundaryBrushSelectedIcon,
     res::kBoundaryBrushHoverIcon, res::kBoundaryBrushDisabledIcon, kNoResource, 'T', HintBoundaryBrush,
     "Boundary Brush Tool (T)", true, true},
}};

// Cancel's is the only tooltip besides the tool buttons'.
inline constexpr std::string_view kCancelTooltip = "Hold down Alt to change to Reset";

constexpr ToolId toolOfControl(int controlId) {
    for (const ToolRow& row : kTools)
        if (row.button == controlId)
            return row.tool;
    return ToolNone;
}

constexpr bool paintsStrokes(ToolId tool) { return tool < ToolNone && kTools[tool].paintsStrokes; }

constexpr bool isBrush(ToolId tool) { return tool < ToolNone && kTools[tool].isBrush; }

// ToolNone for a key that selects no tool.
constexpr ToolId toolOfKey(int virtualKey) {
    for (const ToolRow& row : kTools)
        if (row.key == virtualKey)
            return row.tool;
    return ToolNone;
}

// Empty for every control without a tooltip, so that none is shown.
constexpr std::string_view tooltipOfControl(int controlId) {
    if (controlId == res::kIdCancel)
        return kCancelTooltip;
    const ToolId tool = toolOfControl(controlId);
    return tool == ToolNone ? std::string_view() : kTools[static_cast<std::size_t>(tool)].tooltip;
}

}  // namespace velmora

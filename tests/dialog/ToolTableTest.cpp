#include "dialog/ToolTable.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

namespace velmora {
namespace {

// 0 stands for no icon or cursor.
struct ExpectedTool {
    int button;
    int normal, selected, hover, disabled;
    int cursor;
    char key;
    int hint;
    std::string_view tooltip;
};

// Indexed by ToolId.
const ExpectedTool kExpected[] = {
    {1062, 141, 148, 146, 0, 0, 'B', 0, "Edge highlighter Tool (B)"},
    {1063, 142, 147, 149, 165, 156, 'G', 1, "Fill Tool (G)"},
    {1064, 135, 150, 152, 166, 0, 'E', 2, "Eraser Tool (E)"},
    {1068, 144, 155, 154, 0, 158, 'Z', 6, "Zoom Tool (Z)"},
    {1069, 122, 153, 151, 0, 112, 'H', 7, "Hand Tool (H)"},
    {1065, 167, 168, 169, 170, 0, 'C', 3, "Hard Brush Tool (C)"},
    {1066, 137, 172, 173, 174, 0, 'S', 4, "Soft Brush Tool (S)"},
    {1067, 175, 176, 177, 178, 0, 'T', 5, "Boundary Brush Tool (T)"},
};

TEST(ToolTable, EveryRowMatches) {
    ASSERT_EQ(kTools.size(), std::size(kExpected));
    EXPECT_EQ(ToolNone, 8);
    for (std::size_t i = 0; i < kTools.size(); ++i) {
        const ToolRow& row = kTools[i];
        const ExpectedTool& want = kExpected[i];
        EXPECT_EQ(row.tool, static_cast<int>(i));
        EXPECT_EQ(row.button, want.button) << i;
        EXPECT_EQ(row.normalIcon, want.normal) << i;
        EXPECT_EQ(row.selectedIcon, want.selected) << i;
        EXPECT_EQ(row.hoverIcon, want.hover) << i;
        EXPECT_EQ(row.disabledIcon, want.disabled) << i;
        EXPECT_EQ(row.cursor, want.cursor) << i;
        EXPECT_EQ(row.key, want.key) << i;
        EXPECT_EQ(row.hint, want.hint) << i;
        EXPECT_EQ(row.tooltip, want.tooltip) << i;
        // The tool's hint line names the same control as the tool.
        EXPECT_EQ(kHints[static_cast<std::size_t>(row.hint)].control, want.button) << i;
    }
}

struct ControlCase {
    int control;
    ToolId tool;
    std::string_view tooltip;
};

const ControlCase kControls[] = {
    {1062, ToolHighlighter, "Edge highlighter Tool (B)"},
    {1063, ToolFill, "Fill Tool (G)"},
    {1064, ToolEraser, "Eraser Tool (E)"},
    {1065, ToolHardBrush, "Hard Brush Tool (C)"},
    {1066, ToolSoftBrush, "Soft Brush Tool (S)"},
    {1067, ToolBoundaryBrush, "Boundary Brush Tool (T)"},
    {1068, ToolZoom, "Zoom Tool (Z)"},
    {1069, ToolHand, "Hand Tool (H)"},
    {2, ToolNone, "Hold down Alt to change to Reset"},
    {1, ToolNone, ""},
    {3, ToolNone, ""},
    {1070, ToolNone, ""},
    {1075, ToolNone, ""},
    {1077, ToolNone, ""},
    {1088, ToolNone, ""},
    {1091, ToolNone, ""},
    {0, ToolNone, ""},
};

TEST(ToolTable, ControlsGiveTheirToolAndTooltip) {
    for (const ControlCase& c : kControls) {
        EXPECT_EQ(toolOfControl(c.control), c.tool) << c.control;
        EXPECT_EQ(tooltipOfControl(c.control), c.tooltip) << c.control;
    }
}

struct KeyCase {
    int virtualKey;
    ToolId tool;
};

const KeyCase kKeys[] = {
    {66, ToolHighlighter},
    {71, ToolFill},
    {69, ToolEraser},
    {90, ToolZoom},
    {72, ToolHand},
    {67, ToolHardBrush},
    {83, ToolSoftBrush},
    {84, ToolBoundaryBrush},
    // Lower-case codes, and the letters some buttons carry as their text, select nothing.
    {'b', ToolNone},
    {'N', ToolNone},
    {'A', ToolNone},
    {'0', ToolNone},
    {32, ToolNone},
    {16, ToolNone},
};

TEST(ToolTable, LettersSelectTheirTool) {
    for (const KeyCase& k : kKeys)
        EXPECT_EQ(toolOfKey(k.virtualKey), k.tool) << k.virtualKey;
}

}  // namespace
}  // namespace velmora

#include "dialog/ToolTable.h"

#include "platform/ui/Cursor.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Styles.h"
#include "resources/ControlIds.h"
#include "resources/RegisterResources.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

namespace velmora {
namespace {

// Pins the tooltips: their texts are fixed by the product's definition.
const std::string_view kTooltips[] = {
    "Edge highlighter Tool (B)", "Fill Tool (G)",       "Eraser Tool (E)",         "Zoom Tool (Z)", "Hand Tool (H)",
    "Hard Brush Tool (C)",       "Soft Brush Tool (S)", "Boundary Brush Tool (T)",
};

TEST(ToolTable, TooltipsAreTheProductsTexts) {
    ASSERT_EQ(kTools.size(), std::size(kTooltips));
    for (std::size_t i = 0; i < kTools.size(); ++i)
        EXPECT_EQ(kTools[i].tooltip, kTooltips[i]) << i;
    EXPECT_EQ(kCancelTooltip, "Hold down Alt to change to Reset");
}

const ui::DialogItem* templateItem(int id) {
    res::registerResources();
    const ui::DialogTemplate* extract = ui::findDialogTemplate(res::kExtractDialog);
    if (extract == nullptr)
        return nullptr;
    for (const ui::DialogItem& item : extract->items)
        if (item.id == id)
            return &item;
    return nullptr;
}

// Each row is its tool's, on an icon button of the template that no other tool has, with the hint
// of that button.
TEST(ToolTable, EveryToolHasItsOwnButtonAndThatButtonsHint) {
    std::set<int> buttons;
    for (std::size_t i = 0; i < kTools.size(); ++i) {
        const ToolRow& row = kTools[i];
        SCOPED_TRACE(row.tooltip);
        EXPECT_EQ(row.tool, static_cast<ToolId>(i));
        const ui::DialogItem* item = templateItem(row.button);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->controlClass, ui::ControlClass::Button);
        EXPECT_NE(item->style & ui::BS_ICON, 0u);
        EXPECT_TRUE(buttons.insert(row.button).second);
        EXPECT_EQ(toolOfControl(row.button), row.tool);
        EXPECT_NE(row.hint, HintWorkflow);
        EXPECT_EQ(kHints[row.hint].control, row.button);
    }
}

// A button shows four different registered icons (three where it is never disabled), and the view
// a registered cursor or none.
TEST(ToolTable, IconsAndCursorsAreRegisteredAndTellTheStatesApart) {
    res::registerResources();
    for (const ToolRow& row : kTools) {
        SCOPED_TRACE(row.tooltip);
        std::set<int> icons{row.normalIcon, row.selectedIcon, row.hoverIcon};
        if (row.disabledIcon != kNoResource)
            icons.insert(row.disabledIcon);
        EXPECT_EQ(icons.size(), row.disabledIcon != kNoResource ? 4u : 3u);
        for (const int icon : icons)
            EXPECT_NE(ui::loadIcon(icon), nullptr) << icon;
        if (row.cursor != kNoResource) {
            EXPECT_NE(ui::loadCursor(row.cursor), nullptr) << row.cursor;
        }
    }
}

// A brush paints strokes and can be disabled (it waits for Segment), and a tool that paints strokes
// hides the cursor for the brush outline.
TEST(ToolTable, TheColumnsAgree) {
    for (const ToolRow& row : kTools) {
        SCOPED_TRACE(row.tooltip);
        if (row.isBrush) {
            EXPECT_TRUE(row.paintsStrokes);
            EXPECT_NE(row.disabledIcon, kNoResource);
        }
        if (row.paintsStrokes) {
            EXPECT_EQ(row.cursor, kNoResource);
        }
        EXPECT_EQ(isBrush(row.tool), row.isBrush);
        EXPECT_EQ(paintsStrokes(row.tool), row.paintsStrokes);
    }
    EXPECT_FALSE(isBrush(ToolNone));
    EXPECT_FALSE(paintsStrokes(ToolNone));
}

// A tool's letter is the one its tooltip names, and selects that tool alone.
TEST(ToolTable, EachLetterIsTheOneTheTooltipNames) {
    std::set<char> keys;
    for (const ToolRow& row : kTools) {
        EXPECT_TRUE(row.key >= 'A' && row.key <= 'Z') << row.tooltip;
        EXPECT_TRUE(row.tooltip.ends_with(std::string(" (") + row.key + ")")) << row.tooltip;
        EXPECT_TRUE(keys.insert(row.key).second) << row.tooltip;
        EXPECT_EQ(toolOfKey(row.key), row.tool) << row.tooltip;
    }
    // Lower-case codes, the letters some buttons carry as their text, digits, Space and Shift
    // select nothing.
    for (const int key : {int{'b'}, int{'N'}, int{'A'}, int{'0'}, 32, 16})
        EXPECT_EQ(toolOfKey(key), ToolNone) << key;
}

// Of the template's controls only the tool buttons and Cancel have a tooltip.
TEST(ToolTable, OnlyToolButtonsAndCancelHaveATooltip) {
    res::registerResources();
    const ui::DialogTemplate* extract = ui::findDialogTemplate(res::kExtractDialog);
    ASSERT_NE(extract, nullptr);
    for (const ui::DialogItem& item : extract->items) {
        const ToolId tool = toolOfControl(item.id);
        const std::string_view expected = item.id == res::kIdCancel ? kCancelTooltip
                                          : tool != ToolNone        ? kTools[tool].tooltip
                                                                    : std::string_view();
        EXPECT_EQ(tooltipOfControl(item.id), expected) << item.id;
    }
    EXPECT_EQ(tooltipOfControl(0), "");
}

}  // namespace
}  // namespace velmora

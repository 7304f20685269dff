#include "resources/RegisterResources.h"
#include "resources/ResourceIds.h"

#include "platform/ui/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::res {
namespace {

using ui::ControlClass;
using ui::DialogItem;

// Pins the templates' bytes, ids included: they are fixed by the product's definition, so styles
// and ids are written out as numbers, independently of the names the templates use.
struct ExpectedItem {
    int id;
    ControlClass controlClass;
    std::uint32_t style;
    std::uint32_t exStyle;
    int x, y, cx, cy;
    std::string text;
    int resourceId;
};

constexpr auto B = ControlClass::Button;
constexpr auto S = ControlClass::Static;
constexpr auto C = ControlClass::ComboBox;

const std::vector<ExpectedItem>& extractItems() {
    static const std::vector<ExpectedItem> items = {
        {2, B, 0x50010000, 0, 407, 27, 53, 14, "Cancel", 0},
        {3, B, 0x50010000, 0, 407, 44, 53, 14, "Segment", 0},
        {1087, S, 0x50020008, 0, 31, 35, 345, 259, "", 0},
        {1088, S, 0x50020000, 0x00020000, 31, 11, 345, 13, "  Static", 0},
        {1062, B, 0x50018340, 0, 7, 11, 16, 13, "", 0},
        {1063, B, 0x50018340, 0, 7, 26, 16, 13, "", 0},
        {1064, B, 0x50018340, 0, 7, 41, 16, 13, "", 0},
        {1065, B, 0x50018340, 0, 7, 60, 16, 13, "N", 0},
        {1066, B, 0x50018340, 0, 7, 79, 16, 13, "S", 0},
        {1067, B, 0x50018340, 0, 7, 95, 16, 13, "B", 0},
        {1068, B, 0x50018340, 0, 7, 115, 16, 13, "", 0},
        {1069, B, 0x50018340, 0, 7, 132, 16, 13, "", 0},
        {1081, B, 0x50000007, 0, 383, 60, 108, 63, "Tool options", 0},
        {1082, S, 0x50020002, 0, 387, 91, 42, 10, "Highlight:", 0},
        {1020, S, 0x50020002, 0, 387, 73, 42, 10, "Brush size:", 0},
        {1083, S, 0x50020002, 0, 387, 108, 42, 10, "Fill:", 0},
        {1070, C, 0x50200003, 0, 433, 72, 35, 70, "", 0},
        {1072, C, 0x50000003, 0, 433, 106, 51, 59, "", 0},
        {1084, B, 0x50000007, 0, 383, 125, 108, 77, "Preview", 0},
        {1085, S, 0x50020002, 0, 392, 139, 37, 10, "Show:", 0},
        {1086, S, 0x50020002, 0, 392, 156, 37, 10, "Display:", 0},
        {1075, C, 0x50000003, 0, 433, 137, 55, 49, "", 0},
        {1076, C, 0x50000003, 0, 433, 154, 55, 67, "", 0},
        {1077, B, 0x50010003, 0, 388, 169, 59, 10, "Show highlight", 0},
        {1078, B, 0x50010003, 0, 388, 179, 59, 10, "Show fill", 0},
        {1079, S, 0x50020000, 0, 7, 53, 16, 8, "", 0},
        {1080, S, 0x50020000, 0, 7, 107, 16, 8, "", 0},
        {1, B, 0x50010001, 0, 407, 9, 53, 14, "OK", 0},
        {1071, C, 0x50000003, 0, 433, 89, 51, 54, "", 0},
        {1089, S, 0x5000000E, 0x00020000, 404, 226, 68, 40, "", 163},
        {1090, S, 0x50020001, 0, 384, 270, 108, 8, std::string(makerName()), 0},
        {1091, S, 0x50020001, 0, 394, 282, 88, 10, addressText(makerUrl()), 0},
        {1092, B, 0x50010003, 0, 388, 189, 59, 10, "Invert mask", 0},
        {1093, B, 0x50010003, 0, 388, 210, 76, 10, "With smoothing.", 0},
        {1095, B, 0x50000007, 0, 383, 202, 108, 21, "Settings", 0},
    };
    return items;
}

const std::vector<ExpectedItem>& aboutItems() {
    static const std::vector<ExpectedItem> items = {
        {-1, B, 0x50000007, 0, 8, 4, 160, 115, "", 0},
        {-1, S, 0x50020001, 0, 13, 103, 146, 10, std::string(makerName()), 0},
        {-1, S, 0x50020000, 0, 8, 143, 167, 19, "", 0},  // credits: wording free, checked below
        {1029, S, 0x50020201, 0, 9, 124, 155, 16, "Velmora Mask Extract", 0},
        {-1, S, 0x50020200, 0, 9, 170, 72, 11, "Version 1.1", 0},
        {-1, S, 0x50020201, 0, 114, 170, 58, 11, "November 2005", 0},
        {-1, S, 0x5000020E, 0x00020000, 23, 15, 127, 87, "", 161},
    };
    return items;
}

struct TemplateCase {
    const char* name;
    int templateId;
    std::uint32_t style;
    int cx, cy;
    const char* caption;
    const std::vector<ExpectedItem>& (*items)();
};

class DialogTemplateTest : public ::testing::TestWithParam<TemplateCase> {
protected:
    void SetUp() override { registerResources(); }
};

TEST_P(DialogTemplateTest, HeaderAsTabulated) {
    const TemplateCase& expected = GetParam();
    const ui::DialogTemplate* found = ui::findDialogTemplate(expected.templateId);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->style, expected.style);
    EXPECT_EQ(found->exStyle, 0u);
    EXPECT_EQ(found->cx, expected.cx);
    EXPECT_EQ(found->cy, expected.cy);
    EXPECT_EQ(found->caption, expected.caption);
    EXPECT_EQ(found->fontName, "MS Sans Serif");
    EXPECT_EQ(found->pointSize, 8);
}

TEST_P(DialogTemplateTest, ControlsInTemplateOrder) {
    const TemplateCase& expected = GetParam();
    const ui::DialogTemplate* found = ui::findDialogTemplate(expected.templateId);
    ASSERT_NE(found, nullptr);
    const std::vector<ExpectedItem>& items = expected.items();
    ASSERT_EQ(found->items.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DialogItem& item = found->items[i];
        const ExpectedItem& want = items[i];
        SCOPED_TRACE("item " + std::to_string(i) + ", id " + std::to_string(want.id));
        EXPECT_EQ(item.id, want.id);
        EXPECT_EQ(item.controlClass, want.controlClass);
        EXPECT_EQ(item.style, want.style);
        EXPECT_EQ(item.exStyle, want.exStyle);
        EXPECT_EQ(item.x, want.x);
        EXPECT_EQ(item.y, want.y);
        EXPECT_EQ(item.cx, want.cx);
        EXPECT_EQ(item.cy, want.cy);
        if (!(expected.templateId == kAboutDialog && i == 2)) {
            EXPECT_EQ(item.text, want.text);
        }
        EXPECT_EQ(item.resourceId, want.resourceId);
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, DialogTemplateTest,
                         ::testing::Values(TemplateCase{"Extract", kExtractDialog, 0x80CC0040, 500, 294,
                                                        " Velmora Extract", &extractItems},
                                           TemplateCase{"About", kAboutDialog, 0x90800840, 178, 188, "", &aboutItems}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(DialogTemplate, AboutCreditsAreTwoLines) {
    registerResources();
    const ui::DialogTemplate* about = ui::findDialogTemplate(kAboutDialog);
    ASSERT_NE(about, nullptr);
    ASSERT_GE(about->items.size(), 3u);
    const std::string& credits = about->items[2].text;
    ASSERT_EQ(std::count(credits.begin(), credits.end(), '\n'), 1);
    EXPECT_NE(credits.front(), '\n');
    EXPECT_NE(credits.back(), '\n');
}

TEST(DialogTemplate, ExtractControlIdsAreUnique) {
    registerResources();
    const ui::DialogTemplate* extract = ui::findDialogTemplate(kExtractDialog);
    ASSERT_NE(extract, nullptr);
    std::vector<int> ids;
    for (const DialogItem& item : extract->items)
        ids.push_back(item.id);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

struct AddressCase {
    const char* url;
    const char* text;
};

class AddressText : public ::testing::TestWithParam<AddressCase> {};

TEST_P(AddressText, DropsSchemeAndTrailingSlash) { EXPECT_EQ(addressText(GetParam().url), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Cases, AddressText,
                         ::testing::Values(AddressCase{"https://velmora.example/", "velmora.example"},
                                           AddressCase{"http://velmora.example", "velmora.example"},
                                           AddressCase{"https://velmora.example/tools/", "velmora.example/tools"},
                                           AddressCase{"velmora.example/a", "velmora.example/a"}, AddressCase{"", ""}));

TEST(DialogTemplate, RegisteringAgainKeepsHandles) {
    registerResources();
    const ui::DialogTemplate* before = ui::findDialogTemplate(kExtractDialog);
    registerResources();
    EXPECT_EQ(ui::findDialogTemplate(kExtractDialog), before);
}

}  // namespace
}  // namespace velmora::res

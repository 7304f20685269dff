#include "dialog/HintTable.h"

#include "platform/ui/Messages.h"
#include "platform/ui/Resources.h"
#include "resources/RegisterResources.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string_view>

namespace velmora {
namespace {

// Pins the hint texts, blanks at either end included: they are fixed by the product's definition.
const std::string_view kControlHints[] = {
    " Marks the edges of the areas you want to retain.",
    " Fills the areas you want to retain.",
    " Erases the edge highlight.",
    " Strong refine brush. Left mouse button makes mask opaque and right mouse button make mask transparent. ",
    " Soft refine brush. Left mouse button makes mask opaque and right mouse button make mask transparent.",
    " Makes current segmentation boundary smoother. Press 1-9,0 to change pressure.",
    " Click or drag over the area you want to enlarge. Press Alt to zoom out.",
    " Drag to move the image in the window.",
    " Enter a size for the Edge Highlighter, Eraser, Hard Brush, Soft Brush and Boundary Brush tools. ",
    " Specify the color used by the Edge Highlighter tool. ",
    " Specify the color used by the Fill tool. ",
    " Display the original, full image or the extracter, partial one. ",
    " Choose how to display the background area after its removal. ",
    " Applies the current results to the current document.",
    " Closes the dialog without making any changes. Hold down Alt to Reset instead. ",
    " Computes the extraction for the current settings and displays the result in the dialog image. ",
    " Toggle the display of the fill color defining the areas to be retained. ",
    " Toggle the display of the edge highlight. ",
};

const std::string_view kWorkflowTexts[] = {
    " Use the Highlighter tool to cover the edges of areas to be retained. ",
    " Click the Fill tool in the areas you want to retain. ",
    " Click Preview to see the image with the background removed or OK to extract and exit immediately. ",
    " Click OK to apply results or use Hard brush, Soft brush, Boundary brush tools to modify results. ",
    " Extend the edge highlight to fully enclose you want to retain. ",
};

constexpr WorkflowStep kSteps[] = {StepUnmarked, StepHighlighted, StepFillReady, StepSegmented, StepFillLeaked};

TEST(HintTable, TextsAreTheProductsTexts) {
    ASSERT_EQ(kHints.size(), std::size(kControlHints));
    for (std::size_t i = 0; i < kHints.size(); ++i) {
        EXPECT_EQ(kHints[i].text, kControlHints[i]) << i;
        // A control's hint does not depend on the workflow step.
        for (const WorkflowStep step : kSteps)
            EXPECT_EQ(hintText(static_cast<HintId>(i), step), kControlHints[i]) << i << ", step " << step;
    }
    ASSERT_EQ(kWorkflowHints.size(), std::size(kWorkflowTexts));
    for (const WorkflowStep step : kSteps)
        EXPECT_EQ(hintText(HintWorkflow, step), kWorkflowTexts[step]) << step;
}

// Each row is its hint's, for a control of the template that no other row has.
TEST(HintTable, EveryHintIsOneTemplateControls) {
    res::registerResources();
    const ui::DialogTemplate* extract = ui::findDialogTemplate(res::kExtractDialog);
    ASSERT_NE(extract, nullptr);
    std::set<int> inTemplate;
    for (const ui::DialogItem& item : extract->items)
        inTemplate.insert(item.id);
    std::set<int> controls;
    for (std::size_t i = 0; i < kHints.size(); ++i) {
        const HintRow& row = kHints[i];
        EXPECT_EQ(row.hint, static_cast<HintId>(i));
        EXPECT_TRUE(inTemplate.contains(row.control)) << i;
        EXPECT_TRUE(controls.insert(row.control).second) << i;
        EXPECT_EQ(hintOfControl(row.control), row.hint) << i;
    }
    // The labels, the hint line and the other controls without a row show the workflow hint.
    for (const int id : inTemplate)
        if (!controls.contains(id)) {
            EXPECT_EQ(hintOfControl(id), HintWorkflow) << id;
        }
    EXPECT_EQ(hintOfControl(0), HintWorkflow);
    EXPECT_EQ(hintOfControl(ui::IDC_STATIC), HintWorkflow);
}

}  // namespace
}  // namespace velmora

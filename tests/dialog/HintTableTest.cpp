#include "dialog/HintTable.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

namespace velmora {
namespace {

struct ExpectedHint {
    int control;
    std::string_view text;
};

// Indexed by HintId; the blanks at either end are deliberate.
const ExpectedHint kExpected[] = {
    {1062, " Marks the edges of the areas you want to retain."},
    {1063, " Fills the areas you want to retain."},
    {1064, " Erases the edge highlight."},
    {1065,
     " Strong refine brush. Left mouse button makes mask opaque and right mouse button make mask transparent. "},
    {1066, " Soft refine brush. Left mouse button makes mask opaque and right mouse button make mask transparent."},
    {1067, " Makes current segmentation boundary smoother. Press 1-9,0 to change pressure."},
    {1068, " Click or drag over the area you want to enlarge. Press Alt to zoom out."},
    {1069, " Drag to move the image in the window."},
    {1070, " Enter a size for the Edge Highlighter, Eraser, Hard Brush, Soft Brush and Boundary Brush tools. "},
    {1071, " Specify the color used by the Edge Highlighter tool. "},
    {1072, " Specify the color used by the Fill tool. "},
    {1075, " Display the original, full image or the extracter, partial one. "},
    {1076, " Choose how to display the background area after its removal. "},
    {1, " Applies the current results to the current document."},
    {2, " Closes the dialog without making any changes. Hold down Alt to Reset instead. "},
    {3, " Computes the extraction for the current settings and displays the result in the dialog image. "},
    {1078, " Toggle the display of the fill color defining the areas to be retained. "},
    {1077, " Toggle the display of the edge highlight. "},
};

// Indexed by the workflow step.
const std::string_view kWorkflow[] = {
    " Use the Highlighter tool to cover the edges of areas to be retained. ",
    " Click the Fill tool in the areas you want to retain. ",
    " Click Preview to see the image with the background removed or OK to extract and exit immediately. ",
    " Click OK to apply results or use Hard brush, Soft brush, Boundary brush tools to modify results. ",
    " Extend the edge highlight to fully enclose you want to retain. ",
};

TEST(HintTable, EveryControlHintMatchesByteForByte) {
    ASSERT_EQ(kHints.size(), std::size(kExpected));
    EXPECT_EQ(HintWorkflow, 18);
    for (std::size_t i = 0; i < kHints.size(); ++i) {
        const HintId hint = static_cast<HintId>(i);
        EXPECT_EQ(kHints[i].hint, hint);
        EXPECT_EQ(kHints[i].control, kExpected[i].control) << i;
        EXPECT_EQ(kHints[i].text, kExpected[i].text) << i;
        EXPECT_EQ(hintOfControl(kExpected[i].control), hint) << i;
        EXPECT_EQ(hintText(hint, StepUnmarked), kExpected[i].text) << i;
    }
}

TEST(HintTable, WorkflowHintFollowsTheStep) {
    ASSERT_EQ(kWorkflowHints.size(), std::size(kWorkflow));
    for (std::size_t step = 0; step < kWorkflowHints.size(); ++step) {
        EXPECT_EQ(kWorkflowHints[step], kWorkflow[step]) << step;
        EXPECT_EQ(hintText(HintWorkflow, static_cast<WorkflowStep>(step)), kWorkflow[step]) << step;
    }
}

// The labels, the hint line itself and the controls without a hint show the workflow hint.
TEST(HintTable, OtherControlsShowTheWorkflowHint) {
    const int others[] = {1020, 1082, 1083, 1085, 1086, 1087, 1088, 1089, 1092, 1093, 1091, 0};
    for (int control : others)
        EXPECT_EQ(hintOfControl(control), HintWorkflow) << control;
}

}  // namespace
}  // namespace velmora

#include "DialogSession.h"

#include "dialog/HintTable.h"
#include "image/HeapRaster.h"
#include "image/PixelLayout.h"
#include "resources/ControlIds.h"
#include "segment/Marks.h"
#include "segment/Segmenter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

using test::DialogSession;
using test::discOverlap;
using test::maskBytes;
using test::runDialog;
using testing::discFill;
using testing::discMarks;
using testing::discPour;
using testing::discRing;
using testing::discRingPoints;
using testing::kDiscRadius;

constexpr int kBrushes[] = {res::kIdHardBrush, res::kIdSoftBrush, res::kIdBoundaryBrush};

std::string workflowHint(WorkflowStep step) { return std::string(hintText(HintWorkflow, step)); }

// The segmentation of the marks, computed apart from the dialog: seeds from the marks, the
// engine run to rest, its mask.
std::vector<std::uint8_t> segmentationOf(const ColorImage& source, const Raster& marks) {
    ColorImage image;
    image.copyFrom(source);
    HeapRaster seeds;
    seeds.create(marks.width, marks.height, FormatGray, Depth8, RowOrderTopDown);
    deriveSeeds(marks, seeds);
    HeapRaster labels;
    labels.create(image.width, image.height, FormatGray, Depth8, RowOrderTopDown);
    Segmenter engine;
    engine.setLabelRaster(&labels);
    engine.initialize(&image);
    engine.applySeeds(seeds);
    do
        engine.evolve();
    while (engine.pendingCount() != 0);
    engine.exportMask(image);
    return maskBytes(image);
}

bool markContainsValue(const Raster& marks, std::uint8_t value) { return markContains(marks, value); }

class ExtractDialogTest : public test::DiscDialogTest<> {
protected:
    void SetUp() override {
        DiscDialogTest::SetUp();
        source.copyFrom(image);
    }

    static void markTheDisc(DialogSession& session) { session.play(discMarks()); }

    ColorImage source;
};

TEST_F(ExtractDialogTest, OpensWithOnlyTheMarkingToolsUsable) {
    runDialog(app, image, [](DialogSession& session) {
        for (int id : {res::kIdHighlighter, res::kIdZoom, res::kIdHand, res::kIdCancel, res::kIdBrushSize,
                       res::kIdHighlightColor, res::kIdFillColor, res::kIdDisplay, res::kIdShowHighlight,
                       res::kIdShowFill, res::kIdInvertMask, res::kIdWithSmoothing})
            EXPECT_TRUE(session.enabled(id)) << id;
        for (int id : {res::kIdFill, res::kIdEraser, res::kIdHardBrush, res::kIdSoftBrush, res::kIdBoundaryBrush,
                       res::kIdSegment, res::kIdOk, res::kIdShow, res::kIdShowLabel})
            EXPECT_FALSE(session.enabled(id)) << id;
        EXPECT_EQ(session.selection(res::kIdBrushSize), 3);
        EXPECT_EQ(session.selection(res::kIdHighlightColor), 1);
        EXPECT_EQ(session.selection(res::kIdFillColor), 2);
        EXPECT_EQ(session.selection(res::kIdShow), 0);
        EXPECT_EQ(session.selection(res::kIdDisplay), 0);
        EXPECT_TRUE(session.checked(res::kIdShowHighlight));
        EXPECT_TRUE(session.checked(res::kIdShowFill));
        EXPECT_EQ(session.text(res::kIdCancel), "Cancel");
        EXPECT_EQ(session.text(res::kIdHintLine), workflowHint(StepUnmarked));
        EXPECT_EQ(session.dialog().tool(), ToolHighlighter);
    });
}

TEST_F(ExtractDialogTest, HighlightFillSegmentAndOkGiveTheSegmentationOfTheMarks) {
    std::vector<std::uint8_t> expected;
    const bool ok = runDialog(app, image, [&](DialogSession& session) {
        session.play(discRing());
        EXPECT_TRUE(session.enabled(res::kIdFill));
        EXPECT_TRUE(session.enabled(res::kIdEraser));
        EXPECT_FALSE(session.enabled(res::kIdSegment));
        EXPECT_EQ(session.text(res::kIdHintLine), workflowHint(StepHighlighted));

        session.play(discFill());
        EXPECT_TRUE(session.enabled(res::kIdSegment));
        EXPECT_TRUE(session.enabled(res::kIdOk));
        EXPECT_EQ(session.text(res::kIdHintLine), workflowHint(StepFillReady));
        expected = segmentationOf(source, session.dialog().markMap());

        session.play("click segment\nwait rest");
        EXPECT_FALSE(session.enabled(res::kIdSegment));
        EXPECT_TRUE(session.enabled(res::kIdShow));
        EXPECT_EQ(session.selection(res::kIdShow), 1);
        for (int brush : kBrushes)
            EXPECT_TRUE(session.enabled(brush)) << brush;
        EXPECT_FALSE(session.checked(res::kIdShowHighlight));
        EXPECT_FALSE(session.checked(res::kIdShowFill));
        EXPECT_EQ(session.text(res::kIdHintLine), workflowHint(StepSegmented));
        session.play("click ok");
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(maskBytes(image), expected);
    EXPECT_GT(discOverlap(image, kDiscRadius), 0.95);
}

TEST_F(ExtractDialogTest, AFillThatLeaksThroughAGapLeavesNothingToSegment) {
    runDialog(app, image, [&](DialogSession& session) {
        // Three quarters of the ring: the fill runs round the open end to every unmarked pixel.
        std::string arc = discRingPoints();
        arc = arc.substr(0, arc.size() * 3 / 4);
        arc = arc.substr(0, arc.rfind(' '));
        session.play("stroke" + arc + "\n" + discFill());
        EXPECT_EQ(session.text(res::kIdHintLine), workflowHint(StepFillLeaked));
        EXPECT_FALSE(session.enabled(res::kIdSegment));
        EXPECT_FALSE(session.enabled(res::kIdOk));
        EXPECT_FALSE(markContainsValue(session.dialog().markMap(), MarkNone));
    });
}

TEST_F(ExtractDialogTest, ErasingTheLastHighlightTakesTheFillAndEraserAwayOnRelease) {
    runDialog(app, image, [&](DialogSession& session) {
        session.play("stroke 30,20 34,20\nclick eraser\nselect brush-size 9\npress 32,20\nmove 33,20");
        EXPECT_TRUE(session.enabled(res::kIdEraser)) << "not during the stroke";
        session.play("release 33,20");
        EXPECT_FALSE(session.enabled(res::kIdFill));
        EXPECT_FALSE(session.enabled(res::kIdEraser));
        EXPECT_EQ(session.dialog().tool(), ToolHighlighter);
        EXPECT_EQ(session.text(res::kIdHintLine), workflowHint(StepUnmarked));
    });
}

// Alt, and Ctrl for the desktops whose window manager takes Alt+click for itself.
class CancelWithAModifierTest : public ExtractDialogTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(CancelWithAModifierTest, ResetsAndTheDialogStaysOpen) {
    const std::string modifier = GetParam();
    const bool ok = runDialog(app, image, [&](DialogSession& session) {
        markTheDisc(session);
        session.play(
            "click segment\nwait rest\nselect highlight-color 0\nselect display 1\ncheck with-smoothing\nkeydown " +
            modifier);
        EXPECT_EQ(session.text(res::kIdCancel), "Reset");
        session.play("click cancel");
        ASSERT_TRUE(session.dialog().isModalRunning());
        EXPECT_FALSE(markContainsValue(session.dialog().markMap(), MarkHighlight));
        EXPECT_FALSE(markContainsValue(session.dialog().markMap(), MarkFill));
        for (int id : {res::kIdFill, res::kIdEraser, res::kIdHardBrush, res::kIdSoftBrush, res::kIdBoundaryBrush,
                       res::kIdSegment, res::kIdOk, res::kIdShow, res::kIdShowLabel})
            EXPECT_FALSE(session.enabled(id)) << id;
        EXPECT_EQ(session.selection(res::kIdHighlightColor), 1);
        EXPECT_EQ(session.selection(res::kIdDisplay), 0);
        EXPECT_EQ(session.selection(res::kIdShow), 0);
        EXPECT_TRUE(session.checked(res::kIdWithSmoothing)) << "the check boxes keep their state";
        EXPECT_EQ(session.dialog().tool(), ToolHighlighter);
        EXPECT_EQ(session.text(res::kIdHintLine), workflowHint(StepUnmarked));
        EXPECT_FALSE(session.dialog().running());
        EXPECT_EQ(session.dialog().markedImage().rows[24][96], source.rows[24][96]);
        session.play("keyup " + modifier);
        EXPECT_EQ(session.text(res::kIdCancel), "Cancel");
        session.play("click cancel");
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(maskBytes(image), maskBytes(source)) << "Cancel leaves the image as it was";
}

INSTANTIATE_TEST_SUITE_P(Modifiers, CancelWithAModifierTest, ::testing::Values("Alt", "Ctrl"));

TEST_F(ExtractDialogTest, OkBeforeSegmentStillGivesTheSegmentationOfTheMarks) {
    std::vector<std::uint8_t> expected;
    const bool ok = runDialog(app, image, [&](DialogSession& session) {
        markTheDisc(session);
        expected = segmentationOf(source, session.dialog().markMap());
        ASSERT_TRUE(session.enabled(res::kIdOk)) << "a fill ready for Segment offers OK";
        session.play("click ok");
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(maskBytes(image), expected);
    EXPECT_GT(discOverlap(image, kDiscRadius), 0.95);
}

TEST_F(ExtractDialogTest, BrushesChangeTheRunningSegmentation) {
    const bool ok = runDialog(app, image, [&](DialogSession& session) {
        markTheDisc(session);
        session.play(
            "click segment\nwait rest\nclick hard-brush\nselect brush-size 2\nrstroke 30,24 34,24\nwait rest\n"
            "click soft-brush\nstroke 5,5 6,5\nwait rest");
        EXPECT_EQ(session.dialog().tool(), ToolSoftBrush);
        session.play("click ok");
    });
    ASSERT_TRUE(ok);
    // The hard brush's right button made a background hole in the object for good.
    EXPECT_EQ(image.rows[24][32 * 3], 0);
    EXPECT_EQ(image.rows[20][32 * 3], 255);
}

TEST_F(ExtractDialogTest, ASecondRunOpensAfreshButKeepsTheCheckBoxesAndPressure) {
    runDialog(app, image, [&](DialogSession& session) {
        markTheDisc(session);
        session.play("click segment\nwait rest\ncheck invert-mask\nkey 7\nclick cancel");
    });
    test::makeDiscScene(image);
    runDialog(app, image, [&](DialogSession& session) {
        EXPECT_FALSE(session.checked(res::kIdShowHighlight));
        EXPECT_FALSE(session.checked(res::kIdShowFill));
        EXPECT_TRUE(session.checked(res::kIdInvertMask));
        EXPECT_EQ(session.dialog().pressure(), 7);
        EXPECT_FALSE(session.enabled(res::kIdFill));
        EXPECT_FALSE(session.enabled(res::kIdOk));
        EXPECT_EQ(session.selection(res::kIdBrushSize), 3);
        EXPECT_EQ(session.text(res::kIdHintLine), workflowHint(StepUnmarked));
        EXPECT_EQ(session.text(res::kIdCancel), "Cancel");
        EXPECT_FALSE(session.dialog().view().image() == nullptr);
        session.play(discRing());
        EXPECT_TRUE(session.enabled(res::kIdFill)) << "the first highlight enables Fill again";
    });
}

// The view's zoom and centre carry over from run to run, but each opening chooses its zoom anew
// for the same window: a session script's image points stay on view points in every run.
TEST_F(ExtractDialogTest, ASecondRunShowsTheImageInTheSameWindowAtTheSameScale) {
    struct Opening {
        ui::Rect window;
        ui::Rect view;
        double fitScale = 0;
        double scale = 0;
    };
    const auto opening = [&] {
        Opening seen;
        runDialog(app, image, [&](DialogSession& session) {
            seen = {session.dialog().getWindowRect(), session.dialog().view().getWindowRect(),
                    session.dialog().view().fitScale(), session.dialog().view().scale()};
            session.play("click cancel");
        });
        return seen;
    };
    const Opening first = opening();
    const Opening second = opening();
    EXPECT_EQ(second.window, first.window);
    EXPECT_EQ(second.view, first.view);
    EXPECT_EQ(second.fitScale, first.fitScale);
    EXPECT_EQ(second.scale, first.scale);
}

// A fill ready for Segment offers OK. A fill that then leaves nothing to segment (the bucket
// poured outside the ring, into everything unmarked) or empties the last fill takes OK away again,
// unless a Segment of this run and since Reset left its segmentation to OK: the earlier Segment of
// a reset dialog or of a previous run on the same dialog does not.
struct OkAfterAFillCase {
    const char* name;
    bool segmentedInAnEarlierRun;
    // Played before the disc is marked, and between marking and the second fill.
    const char* beforeMarking;
    const char* afterMarking;
    const char* secondFill;
    bool okStays;
};

void PrintTo(const OkAfterAFillCase& c, std::ostream* out) { *out << c.name; }

constexpr const char* kSegmentAndReset = "click segment\nwait rest\nkeydown Alt\nclick cancel\nkeyup Alt";
constexpr const char* kLeak = "press 40,30\nrelease 40,30";
// Poured again where the marks poured it, the bucket empties the fill.
const std::string kEmptyTheFill = discPour();

class OkAfterAFillTest : public ExtractDialogTest, public ::testing::WithParamInterface<OkAfterAFillCase> {};

TEST_P(OkAfterAFillTest, OkStaysOnlyWithASegmentationOfThisRun) {
    const OkAfterAFillCase& c = GetParam();
    if (c.segmentedInAnEarlierRun) {
        runDialog(app, image, [](DialogSession& session) { session.play(discMarks() + "\nclick segment\nwait rest"); });
        ASSERT_EQ(maskBytes(image), maskBytes(source)) << "the earlier run was cancelled";
    }
    const bool ok = runDialog(app, image, [&](DialogSession& session) {
        if (*c.beforeMarking != 0)
            session.play(discMarks() + "\n" + c.beforeMarking);
        markTheDisc(session);
        ASSERT_TRUE(session.enabled(res::kIdOk)) << "a fill ready for Segment offers OK";
        if (*c.afterMarking != 0)
            session.play(c.afterMarking);
        session.play(c.secondFill);
        EXPECT_FALSE(session.enabled(res::kIdSegment));
        EXPECT_EQ(session.enabled(res::kIdOk), c.okStays);
        session.play("click ok");
    });
    EXPECT_EQ(ok, c.okStays);
    if (c.okStays)
        EXPECT_GT(discOverlap(image, kDiscRadius), 0.95) << "OK gives the segmentation on show";
    else
        EXPECT_EQ(maskBytes(image), maskBytes(source));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, OkAfterAFillTest,
    ::testing::Values(OkAfterAFillCase{"LeakAfterReset", false, kSegmentAndReset, "", kLeak, false},
                      OkAfterAFillCase{"EmptiedAfterReset", false, kSegmentAndReset, "", kEmptyTheFill.c_str(), false},
                      OkAfterAFillCase{"LeakInASecondRun", true, "", "", kLeak, false},
                      OkAfterAFillCase{"EmptiedInASecondRun", true, "", "", kEmptyTheFill.c_str(), false},
                      OkAfterAFillCase{"LeakAfterThisRunsSegment", false, "", "click segment\nwait rest", kLeak, true}),
    [](const ::testing::TestParamInfo<OkAfterAFillCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace velmora

#include "DialogSession.h"

#include "dialog/HintTable.h"
#include "resources/ControlIds.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using test::bytesOf;
using test::DialogSession;
using test::maskBytes;
using test::runDialog;
using testing::discFill;
using testing::discMarks;
using testing::discRing;
using testing::discSegmented;

// Every control whose enabled state or selection an action may change.
constexpr int kControls[] = {
    res::kIdOk,      res::kIdCancel,    res::kIdSegment,        res::kIdHighlighter,   res::kIdFill,
    res::kIdEraser,  res::kIdHardBrush, res::kIdSoftBrush,      res::kIdBoundaryBrush, res::kIdZoom,
    res::kIdHand,    res::kIdBrushSize, res::kIdHighlightColor, res::kIdFillColor,     res::kIdShow,
    res::kIdDisplay, res::kIdShowLabel};

// What the user sees of the dialog and what its next steps depend on.
struct Seen {
    std::vector<std::uint8_t> marks;
    std::vector<std::uint8_t> marked;
    std::vector<std::uint8_t> extracted;
    const ColorImage* shown = nullptr;
    int step = 0;
    bool running = false;
    std::vector<int> controls;

    bool operator==(const Seen&) const = default;
};

// The first field that differs, for the failure message.
std::string difference(const Seen& a, const Seen& b) {
    if (a.marks != b.marks)
        return "mark map";
    if (a.marked != b.marked)
        return "marked image";
    if (a.extracted != b.extracted)
        return "extracted image";
    if (a.shown != b.shown)
        return "image on show";
    if (a.step != b.step)
        return "workflow step";
    if (a.running != b.running)
        return "running";
    for (std::size_t i = 0; i < a.controls.size(); ++i)
        if (a.controls[i] != b.controls[i])
            return "control " +
                   std::to_string(i < std::size(kControls)
                                      ? kControls[i]
                                      : res::kIdShowHighlight + static_cast<int>(i - std::size(kControls)));
    return {};
}

Seen see(DialogSession& session) {
    ExtractDialog& dialog = session.dialog();
    Seen seen{bytesOf(dialog.markMap()),
              bytesOf(dialog.markedImage()),
              bytesOf(dialog.extractedImage()),
              dialog.view().image(),
              dialog.workflowStep(),
              dialog.running(),
              {}};
    for (int id : kControls)
        seen.controls.push_back((session.enabled(id) ? 1 : 0) + 2 * session.selection(id));
    for (int id : {res::kIdShowHighlight, res::kIdShowFill})
        seen.controls.push_back(session.checked(id) ? 1 : 0);
    return seen;
}

struct UndoCase {
    const char* name;
    std::string before;
    std::string action;
    // The soft brush changes strengths, which show only once they change labels.
    bool shows = true;
};

void PrintTo(const UndoCase& undoCase, std::ostream* out) { *out << undoCase.name; }

class ExtractDialogUndoTest : public test::DiscDialogTest<::testing::TestWithParam<UndoCase>> {
protected:
    // The case's session with `after` at its end, then OK: the mask, or the marks where the
    // session leaves OK disabled.
    std::vector<std::uint8_t> outcome(const std::string& after) {
        test::makeDiscScene(image);
        const UndoCase& undoCase = GetParam();
        std::vector<std::uint8_t> marks;
        const bool ok = runDialog(app, image, [&](DialogSession& session) {
            session.play(undoCase.before + "\n" + undoCase.action + "\nwait rest" + after + "\nwait rest");
            marks = bytesOf(session.dialog().markMap());
            session.play("click ok");
        });
        return ok ? maskBytes(image) : marks;
    }
};

TEST_P(ExtractDialogUndoTest, UndoBringsBackTheStateBeforeAndRedoTheStateAfter) {
    const UndoCase& undoCase = GetParam();
    runDialog(app, image, [&](DialogSession& session) {
        session.play(undoCase.before + (undoCase.before.empty() ? "" : "\nwait rest"));
        const Seen before = see(session);
        session.play(undoCase.action + "\nwait rest");
        const Seen after = see(session);
        if (undoCase.shows) {
            ASSERT_NE(before, after) << "the action changed nothing";
        }
        session.play("undo");
        EXPECT_EQ(difference(see(session), before), "") << "undo";
        session.play("wait rest\nredo");
        EXPECT_EQ(difference(see(session), after), "") << "redo";
        session.play("undo\nwait rest\n" + undoCase.action + "\nwait rest");
        EXPECT_EQ(difference(see(session), after), "") << "undo and the same action again";
    });
}

// As the held-out sessions are checked: the same session ends in the same mask with undo and
// redo, or undo and the action again, after the action.
TEST_P(ExtractDialogUndoTest, SessionsWithUndoEndInTheSameMask) {
    const std::vector<std::uint8_t> straight = outcome("");
    EXPECT_EQ(outcome("\nundo\nwait rest\nredo"), straight) << "undo, redo";
    EXPECT_EQ(outcome("\nundo\nundo\nredo\nredo"), straight) << "two steps back and forward";
    EXPECT_EQ(outcome("\nundo\n" + GetParam().action), straight) << "undo, the action again";
}

const UndoCase kUndoCases[] = {
    {"HighlightStroke", "", discRing()},
    // With the marked image a composition of the marks, a step keeps its tiles as the marks alone.
    {"HighlightStrokeOverTheRing", discRing(), "stroke 20,24 44,24"},
    {"HighlightStrokeWhileTheHighlightIsHidden", discRing() + "\ncheck show-highlight", "stroke 20,24 44,24"},
    {"HighlightColourInTheStrokesStep", discRing(), "stroke 20,24 44,24\nselect highlight-color 0"},
    {"EraserStroke", discRing(), "click eraser\nstroke 20,24 44,24"},
    {"Fill", discRing(), discFill()},
    {"LeakingFill", "stroke 18,24 32,10 46,24", discFill()},
    {"HighlighterClearsTheFillAfterSegment", discSegmented(), "click highlighter\nstroke 5,5 9,5"},
    // After the first, a stroke on the extracted image composes its own pixels alone.
    {"HighlightStrokeAfterSegment", discSegmented() + "\nclick highlighter\nstroke 5,5 9,5",
     "stroke 20,24 44,24 44,30"},
    {"EraserStrokeAfterSegment", discSegmented() + "\nclick highlighter\nstroke 5,5 9,5",
     "click eraser\nstroke 20,24 44,24"},
    {"Segment", discMarks(), "click segment"},
    {"HardBrushLeft", discSegmented(), "click hard-brush\nstroke 5,5 12,5"},
    {"HardBrushRight", discSegmented(), "click hard-brush\nrstroke 30,20 34,28"},
    {"SoftBrushLeft", discSegmented(), "click soft-brush\nstroke 14,24 50,24 14,24 50,24", false},
    {"SoftBrushRight", discSegmented(), "click soft-brush\nrstroke 14,24 50,24 14,24 50,24", false},
    {"BoundaryBrush", discSegmented() + "\nclick hard-brush\nstroke 44,24 52,24\nwait rest",
     "click boundary-brush\nstroke 42,22 52,26"},
    {"Reset", discSegmented(), "keydown Ctrl\nclick cancel\nkeyup Ctrl"},
};

INSTANTIATE_TEST_SUITE_P(actions, ExtractDialogUndoTest, ::testing::ValuesIn(kUndoCases),
                         [](const ::testing::TestParamInfo<UndoCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

class ExtractDialogHistoryTest : public test::DiscDialogTest<> {};

TEST_F(ExtractDialogHistoryTest, ANewActionAfterUndoDropsTheRedoSteps) {
    runDialog(app, image, [&](DialogSession& session) {
        session.play("stroke 10,10 20,10");
        const std::vector<std::uint8_t> first = bytesOf(session.dialog().markMap());
        session.play("stroke 10,30 20,30\nundo");
        EXPECT_EQ(bytesOf(session.dialog().markMap()), first);
        EXPECT_TRUE(session.dialog().canRedo());
        session.play("stroke 40,30 50,30");
        EXPECT_FALSE(session.dialog().canRedo());
        const std::vector<std::uint8_t> third = bytesOf(session.dialog().markMap());
        session.play("redo");
        EXPECT_EQ(bytesOf(session.dialog().markMap()), third);
        session.play("undo\nundo");
        EXPECT_FALSE(session.dialog().canUndo());
        EXPECT_EQ(session.dialog().workflowStep(), StepUnmarked);
        EXPECT_EQ(session.dialog().hintText(), hintText(HintWorkflow, StepUnmarked));
    });
}

// After Segment Shift flips the preview while it is held, so Ctrl+Shift+Z redoes under the flip:
// the release still returns to the view of the redone state, and the brushes stay.
TEST_F(ExtractDialogHistoryTest, CtrlShiftZRedoesUnderShiftsPreview) {
    runDialog(app, image, [&](DialogSession& session) {
        // The flip composes the image it shows: once here, so that the state to come back to has it.
        session.play(discSegmented() + "\nclick hard-brush\nstroke 5,5 12,5\nwait rest\nkeydown Shift\nkeyup Shift");
        const Seen after = see(session);
        session.play("undo\nkeydown Ctrl\nkeydown Shift");
        EXPECT_EQ(session.dialog().view().image(), &session.dialog().markedImage()) << "Shift shows the original";
        session.play("key Z");
        EXPECT_EQ(session.dialog().tool(), ToolHardBrush);
        session.play("keyup Shift\nkeyup Ctrl\nwait rest");
        EXPECT_EQ(difference(see(session), after), "");
        EXPECT_EQ(session.dialog().tool(), ToolHardBrush);
    });
}

// The marked image's tiles that a step keeps as the marks alone come back composed exactly as
// they were, over tiles the strokes cross and the ring's edges, whatever the overlays showed.
TEST_F(ExtractDialogHistoryTest, MarkedTilesComposedAgainAreTheImageAsItWas) {
    test::makeDiscScene(image, 300, 200, 70);
    const std::string ring = "stroke 150,30 220,100 150,170 80,100 150,30";
    const std::pair<std::string, std::string> steps[] = {
        {ring, "stroke 60,60 250,70 240,150"},
        {ring + "\ncheck show-highlight", "stroke 60,60 250,70"},
        {ring, "stroke 100,20 200,180\nselect highlight-color 0"},
        {ring, "click eraser\nstroke 140,20 160,190"},
        {ring + "\nclick fill\npress 135,85\nrelease 135,85\nclick highlighter", "stroke 10,190 290,10"},
    };
    for (const auto& [marked, action] : steps) {
        SCOPED_TRACE(action);
        runDialog(app, image, [&](DialogSession& session) {
            session.play(marked);
            const Seen before = see(session);
            session.play(action);
            const Seen after = see(session);
            session.play("undo");
            EXPECT_EQ(difference(see(session), before), "") << "undo";
            session.play("redo");
            EXPECT_EQ(difference(see(session), after), "") << "redo";
        });
    }
}

// A step whose marked image was not a composition (the extracted image on show) takes in the
// composed tiles recorded after an undo above it as the bytes they held.
TEST_F(ExtractDialogHistoryTest, ComposedTilesAfterAnUndoJoinTheStepBelowAsTheirBytes) {
    runDialog(app, image, [&](DialogSession& session) {
        session.play(discSegmented() + "\nselect show 0\ncheck show-highlight\nselect show 1");
        const Seen before = see(session);
        session.play("click hard-brush\nstroke 5,5 12,5\nwait rest\nselect show 0\nstroke 20,24 44,24\nundo");
        session.play("select highlight-color 0\nstroke 5,40 12,40\nundo\nundo\nwait rest");
        EXPECT_EQ(difference(see(session), before), "");
    });
}

// A stroke over a few tiles keeps a few tiles, whatever the image's size.
TEST_F(ExtractDialogHistoryTest, AStrokeStepCostsWhatTheStrokeTouched) {
    test::makeDiscScene(image, 1200, 800, 300);
    runDialog(app, image, [&](DialogSession& session) {
        session.play("stroke 600,100 610,100\nstroke 600,700 601,700");
        const std::size_t imageBytes = std::size_t{1200} * 800 * 3;
        EXPECT_LT(session.dialog().historyBytes(), imageBytes / 20);
    });
}

}  // namespace
}  // namespace velmora

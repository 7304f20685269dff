#include "DialogSession.h"

#include "platform/ui/Cursor.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"
#include "segment/Marks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using test::DialogSession;
using test::runDialog;
using testing::discSegmented;

class ExtractDialogKeysTest : public test::DiscDialogTest<> {
protected:
    static void segmentTheDisc(DialogSession& session) { session.play(discSegmented()); }
};

TEST_F(ExtractDialogKeysTest, ToolLettersSelectOnlyToolsThatAreAvailable) {
    runDialog(app, image, [](DialogSession& session) {
        struct Step {
            std::string key;
            ToolId tool;
        };
        const Step opening[] = {{"G", ToolHighlighter}, {"E", ToolHighlighter}, {"C", ToolHighlighter},
                                {"S", ToolHighlighter}, {"T", ToolHighlighter}, {"Z", ToolZoom},
                                {"H", ToolHand},        {"B", ToolHighlighter}};
        for (const Step& step : opening) {
            session.play("key " + step.key);
            EXPECT_EQ(session.dialog().tool(), step.tool) << step.key;
        }
        segmentTheDisc(session);
        const Step segmented[] = {{"C", ToolHardBrush}, {"S", ToolSoftBrush}, {"T", ToolBoundaryBrush},
                                  {"E", ToolEraser},    {"G", ToolFill},      {"B", ToolHighlighter}};
        for (const Step& step : segmented) {
            session.play("key " + step.key);
            EXPECT_EQ(session.dialog().tool(), step.tool) << step.key;
        }
    });
}

TEST_F(ExtractDialogKeysTest, DigitsSetThePressureWithZeroForTen) {
    runDialog(app, image, [](DialogSession& session) {
        EXPECT_EQ(session.dialog().pressure(), 3);
        for (int digit = 0; digit <= 9; ++digit) {
            session.play("key " + std::to_string(digit));
            EXPECT_EQ(session.dialog().pressure(), digit == 0 ? 10 : digit);
        }
    });
}

TEST_F(ExtractDialogKeysTest, ShiftFlipsTheViewOnlyOnceThereIsASegmentation) {
    runDialog(app, image, [](DialogSession& session) {
        const ImageView& view = session.dialog().view();
        session.play("keydown Shift");
        EXPECT_EQ(view.image(), &session.dialog().markedImage());
        session.play("keyup Shift");
        segmentTheDisc(session);
        session.play("keydown Shift");
        EXPECT_EQ(view.image(), &session.dialog().markedImage());
        session.play("keyup Shift");
        EXPECT_EQ(view.image(), &session.dialog().extractedImage());
    });
}

TEST_F(ExtractDialogKeysTest, AltTurnsCancelIntoResetUntilAnySystemKeyIsReleased) {
    runDialog(app, image, [](DialogSession& session) {
        session.play("keydown Alt");
        EXPECT_EQ(session.text(res::kIdCancel), "Reset");
        session.play("keyup Alt");
        EXPECT_EQ(session.text(res::kIdCancel), "Cancel");
        session.play("keydown Alt\nkey Z");
        EXPECT_EQ(session.text(res::kIdCancel), "Cancel") << "the Z released under Alt is a system key";
        EXPECT_EQ(session.dialog().tool(), ToolHighlighter) << "letters under Alt select nothing";
        session.play("keyup Alt");
    });
}

// Ctrl does what Alt does for Cancel, and its own press and release leave Alt's state alone.
TEST_F(ExtractDialogKeysTest, CancelReadsResetWhileAltOrCtrlIsHeld) {
    struct Step {
        const char* line;
        const char* cancel;
    };
    const std::vector<std::vector<Step>> sequences{
        {{"keydown Ctrl", "Reset"}, {"keyup Ctrl", "Cancel"}},
        {{"keydown Ctrl", "Reset"}, {"keydown Alt", "Reset"}, {"keyup Alt", "Reset"}, {"keyup Ctrl", "Cancel"}},
        {{"keydown Alt", "Reset"}, {"keydown Ctrl", "Reset"}, {"keyup Ctrl", "Reset"}, {"keyup Alt", "Cancel"}},
        // Another key released under Alt still ends Alt's part, not Ctrl's.
        {{"keydown Alt", "Reset"},
         {"keydown Ctrl", "Reset"},
         {"key Z", "Reset"},
         {"keyup Ctrl", "Cancel"},
         {"keyup Alt", "Cancel"}},
    };
    runDialog(app, image, [&](DialogSession& session) {
        for (const std::vector<Step>& sequence : sequences) {
            std::string played;
            for (const Step& step : sequence) {
                session.play(step.line);
                played += std::string(step.line) + "; ";
                EXPECT_EQ(session.text(res::kIdCancel), step.cancel) << played;
            }
        }
    });
}

// With Ctrl a letter is a command: Ctrl+Z must not turn the next stroke into a zoom. A digit sets
// the pressure with or without Ctrl.
TEST_F(ExtractDialogKeysTest, LettersUnderCtrlSelectNoToolAndDigitsStillSetThePressure) {
    runDialog(app, image, [](DialogSession& session) {
        segmentTheDisc(session);
        for (const ToolRow& row : kTools) {
            const bool hand = row.tool == ToolHand;
            const std::string letter(1, row.key);
            session.play(std::string(hand ? "click zoom" : "click hand") + "\nkeydown Ctrl\nkey " + letter +
                         "\nkeyup Ctrl");
            EXPECT_EQ(session.dialog().tool(), hand ? ToolZoom : ToolHand) << "Ctrl+" << letter;
            // Ctrl+Z undid Segment, which took the brushes away; Ctrl+Y brings them back.
            if (row.key == 'Z')
                session.play("keydown Ctrl\nkey Y\nkeyup Ctrl");
            session.play("key " + letter);
            EXPECT_EQ(session.dialog().tool(), row.tool) << letter << " alone";
        }
        for (int digit = 0; digit <= 9; ++digit) {
            session.play("keydown Ctrl\nkey " + std::to_string(digit) + "\nkeyup Ctrl");
            EXPECT_EQ(session.dialog().pressure(), digit == 0 ? 10 : digit) << "Ctrl+" << digit;
        }
    });
}

// Shift and Space are held like Ctrl, not typed with it.
TEST_F(ExtractDialogKeysTest, ShiftAndSpaceKeepTheirMeaningUnderCtrl) {
    runDialog(app, image, [](DialogSession& session) {
        segmentTheDisc(session);
        const ImageView& view = session.dialog().view();
        session.play("keydown Ctrl\nkeydown Shift");
        EXPECT_EQ(view.image(), &session.dialog().markedImage());
        session.play("keyup Shift\nkeydown Space");
        EXPECT_EQ(view.image(), &session.dialog().extractedImage());
        EXPECT_EQ(view.toolCursor(), ui::loadCursor(res::kHandCursor));
        session.play("keyup Space\nkeyup Ctrl");
        EXPECT_EQ(view.toolCursor(), ui::loadCursor(res::kFillCursor));
    });
}

TEST_F(ExtractDialogKeysTest, NoKeyClosesTheDialog) {
    runDialog(app, image, [](DialogSession& session) {
        segmentTheDisc(session);
        session.play("key Enter\nkey Escape\nkey Tab\nkeydown Alt\nkey F4\nkeyup Alt\nkey Space");
        EXPECT_TRUE(session.dialog().isModalRunning());
        EXPECT_FALSE(session.dialog().isEnding());
    });
}

TEST_F(ExtractDialogKeysTest, SpaceHoldsTheHandForEveryToolAndGivesTheToolItsCursorBack) {
    test::makeDiscScene(image, 200, 150, 40);
    runDialog(app, image, [](DialogSession& session) {
        const ImageView& view = session.dialog().view();
        session.play("click zoom");
        while (!view.isAtMaxZoom())
            session.play("press 100,75\nrelease 100,75");
        session.play("click highlighter");
        const double centreX = view.centreX();
        session.play("keydown Space\nstroke 100,75 98,75 96,75\nkeyup Space");
        EXPECT_NEAR(view.centreX(), centreX + 4, 0.5);
        EXPECT_FALSE(markContains(session.dialog().markMap(), MarkHighlight)) << "the hand paints nothing";
        session.play("click zoom\nkeydown Space\nkeyup Space");
        EXPECT_EQ(session.dialog().view().toolCursor(), ui::loadCursor(res::kZoomLimitCursor));
    });
}

// The brush size keys pick the neighbouring item of Brush size, as the user's pick does, and
// stop at either end of the list.
TEST_F(ExtractDialogKeysTest, BracketsStepTheBrushSizeWithinTheList) {
    runDialog(app, image, [](DialogSession& session) {
        const struct {
            const char* keys;
            int selection;
        } steps[] = {{"]", 4},
                     {"]\nkey ]", 6},
                     {"[", 5},
                     {"]\nkey ]\nkey ]\nkey ]\nkey ]", 9},
                     {"[\nkey [\nkey [\nkey [\nkey [\nkey [\nkey [\nkey [\nkey [\nkey [\nkey [", 0}};
        for (const auto& step : steps) {
            session.play(std::string("key ") + step.keys);
            EXPECT_EQ(session.selection(res::kIdBrushSize), step.selection) << step.keys;
        }
        // The stroke takes the picked size: a dab of "1" marks one pixel.
        session.play("stroke 20,20");
        int marked = 0;
        const Raster& marks = session.dialog().markMap();
        for (std::int32_t row = 0; row < marks.height; ++row)
            for (std::int32_t column = 0; column < marks.width; ++column)
                marked += marks.rows[row][column] == MarkHighlight ? 1 : 0;
        EXPECT_EQ(marked, 1);
    });
}

// + and - step through the zoom table keeping the image pixel under the pointer under it; F fits.
TEST_F(ExtractDialogKeysTest, PlusAndMinusZoomAboutThePointerAndFFits) {
    test::makeDiscScene(image, 1600, 1200, 400);
    runDialog(app, image, [](DialogSession& session) {
        const ImageView& view = session.dialog().view();
        session.play("key +\nkey +\nmove 700,500\nwait 20");
        ui::Point pointer = ui::getCursorPos();
        view.screenToClient(pointer);
        for (const char* key : {"+", "+", "-", "-"}) {
            const ImageView::ImagePoint before = view.windowToImage(pointer);
            const double scale = view.scale();
            session.play(std::string("key ") + key);
            EXPECT_EQ(view.scale() > scale, key[0] == '+') << key;
            const ImageView::ImagePoint now = view.windowToImage(pointer);
            EXPECT_EQ(now.x, before.x) << key;
            EXPECT_EQ(now.y, before.y) << key;
        }
        session.play("key F");
        EXPECT_TRUE(view.atFit());
        EXPECT_EQ(session.dialog().tool(), ToolHighlighter) << "F is no tool";
    });
}

}  // namespace
}  // namespace velmora

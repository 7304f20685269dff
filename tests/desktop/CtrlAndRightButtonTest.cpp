// Ctrl and the right button by real input, under a window manager that takes Alt+click for itself
// and under none: the ways to Reset and to zoom out that such desktops leave to the dialog, and
// Ctrl+Z, which is no tool letter.

#include "DesktopDialogTest.h"

#include "resources/ControlIds.h"
#include "segment/Marks.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::DialogSession;
using namespace test::desktop;

// Clicks on a control land in its middle.
ui::Point centreOf(const ui::Window& control) {
    const ui::Rect rect = control.getClientRect();
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The view point that shows the centre of a pixel `right` pixels right of the image's middle.
// NOTE: each click of a test goes to another pixel: a zoom keeps the clicked pixel where it is.
ui::Point middleOf(const ImageView& view, int right = 0) {
    return view.imageToWindow(view.image()->width / 2 + right + 0.5, view.image()->height / 2 + 0.5);
}

using CtrlAndRightButtonTest = DesktopDialogTest;

TEST_F(CtrlAndRightButtonTest, ACtrlClickOnCancelResets) {
    const bool ok = openDialog(200, 150, [](DialogSession& session) {
        ExtractDialog& dialog = session.dialog();
        click(dialog.view(), middleOf(dialog.view()));
        ASSERT_TRUE(markContains(dialog.markMap(), MarkHighlight)) << "the highlighter's click paints";
        ASSERT_TRUE(session.enabled(res::kIdFill));
        keyDown("ctrl");
        EXPECT_TRUE(waitFor([&] { return session.text(res::kIdCancel) == "Reset"; }));
        click(*dialog.getDlgItem(res::kIdCancel), centreOf(*dialog.getDlgItem(res::kIdCancel)));
        keyUp("ctrl");
        ASSERT_TRUE(dialog.isModalRunning()) << "Reset keeps the dialog open";
        EXPECT_FALSE(markContains(dialog.markMap(), MarkHighlight));
        EXPECT_FALSE(session.enabled(res::kIdFill));
        EXPECT_EQ(session.text(res::kIdCancel), "Cancel");
    });
    EXPECT_FALSE(ok);
}

TEST_F(CtrlAndRightButtonTest, ARightClickWithTheZoomToolZoomsOutOneStep) {
    openDialog(200, 150, [](DialogSession& session) {
        ExtractDialog& dialog = session.dialog();
        const ImageView& view = dialog.view();
        click(*dialog.getDlgItem(res::kIdZoom), centreOf(*dialog.getDlgItem(res::kIdZoom)));
        ASSERT_EQ(dialog.tool(), ToolZoom);
        click(view, middleOf(view));
        const double once = view.scale();
        click(view, middleOf(view, 1));
        ASSERT_GT(view.scale(), once);
        click(view, middleOf(view, 2), 3);
        EXPECT_EQ(view.scale(), once);
    });
}

TEST_F(CtrlAndRightButtonTest, CtrlZSelectsNoToolAndTheNextClickPaints) {
    openDialog(200, 150, [](DialogSession& session) {
        ExtractDialog& dialog = session.dialog();
        const double scale = dialog.view().scale();
        tap("ctrl+z");
        EXPECT_EQ(dialog.tool(), ToolHighlighter);
        click(dialog.view(), middleOf(dialog.view()));
        EXPECT_TRUE(markContains(dialog.markMap(), MarkHighlight));
        EXPECT_EQ(dialog.view().scale(), scale);
    });
}

}  // namespace
}  // namespace velmora

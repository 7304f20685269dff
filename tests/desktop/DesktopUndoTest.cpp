// Undo and redo typed on a real keyboard after a stroke dragged with the real mouse, under a
// window manager and under none: Ctrl+Z takes the whole stroke back, Ctrl+Y and Ctrl+Shift+Z
// bring it again.

#include "DesktopDialogTest.h"

#include "resources/ControlIds.h"
#include "segment/Marks.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

using test::DialogSession;
using namespace test::desktop;

std::vector<std::uint8_t> marksOf(const ExtractDialog& dialog) {
    const Raster& marks = dialog.markMap();
    std::vector<std::uint8_t> bytes;
    for (std::int32_t row = 0; row < marks.height; ++row)
        bytes.insert(bytes.end(), marks.rows[row], marks.rows[row] + marks.width);
    return bytes;
}

using DesktopUndoTest = DesktopDialogTest;

TEST_F(DesktopUndoTest, CtrlZTakesBackTheWholeStrokeAndCtrlYOrCtrlShiftZBringsItAgain) {
    openDialog(200, 150, [](DialogSession& session) {
        ExtractDialog& dialog = session.dialog();
        const ImageView& view = dialog.view();
        const std::vector<std::uint8_t> opening = marksOf(dialog);
        moveTo(view, view.imageToWindow(40.5, 75.5));
        xdotool("mousedown 1");
        for (int x = 60; x <= 160; x += 20)
            moveTo(view, view.imageToWindow(x + 0.5, 75.5));
        xdotool("mouseup 1");
        pump();
        ASSERT_TRUE(markContains(dialog.markMap(), MarkHighlight));
        ASSERT_TRUE(session.enabled(res::kIdFill));
        const std::vector<std::uint8_t> stroked = marksOf(dialog);

        tap("ctrl+z");
        EXPECT_TRUE(waitFor([&] { return marksOf(dialog) == opening; })) << "one undo takes the whole stroke";
        EXPECT_FALSE(session.enabled(res::kIdFill));
        EXPECT_EQ(dialog.tool(), ToolHighlighter) << "Ctrl+Z is no tool key";
        tap("ctrl+y");
        EXPECT_TRUE(waitFor([&] { return marksOf(dialog) == stroked; }));
        EXPECT_TRUE(session.enabled(res::kIdFill));
        tap("ctrl+z");
        EXPECT_TRUE(waitFor([&] { return marksOf(dialog) == opening; }));
        tap("ctrl+shift+z");
        EXPECT_TRUE(waitFor([&] { return marksOf(dialog) == stroked; }));
    });
}

}  // namespace
}  // namespace velmora

// The editing dialog's anchored layout in a real X window, with and without a window manager that
// frames the window after it is shown, resized and maximised through the manager by real input.

#include "DesktopDialogTest.h"
#include "UiTestSupport.h"

#include "dialog/LayoutEntry.h"
#include "platform/ui/Resources.h"
#include "platform/ui/SystemMetrics.h"
#include "resources/ControlIds.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <cstdlib>
#include <string>

namespace velmora {
namespace {

using test::DialogSession;
using namespace test::desktop;

constexpr int kTopLeft = AnchorTop | AnchorLeft;
constexpr int kTopRight = AnchorTop | AnchorRight;
constexpr int kBottomRight = AnchorBottom | AnchorRight;
constexpr int kAllSides = AnchorTop | AnchorBottom | AnchorLeft | AnchorRight;
constexpr int kTopWide = AnchorTop | AnchorLeft | AnchorRight;

// How each control follows the dialog's edges, written out from the layout rules.
struct Anchored {
    int id;
    int sides;
};
constexpr Anchored kAnchored[] = {
    {res::kIdHighlighter, kTopLeft},
    {res::kIdFill, kTopLeft},
    {res::kIdEraser, kTopLeft},
    {res::kIdZoom, kTopLeft},
    {res::kIdHand, kTopLeft},
    {res::kIdOk, kTopRight},
    {res::kIdCancel, kTopRight},
    {res::kIdSegment, kTopRight},
    {res::kIdToolOptions, kTopRight},
    {res::kIdBrushSizeLabel, kTopRight},
    {res::kIdBrushSize, kTopRight},
    {res::kIdHighlightLabel, kTopRight},
    {res::kIdHighlightColor, kTopRight},
    {res::kIdFillLabel, kTopRight},
    {res::kIdFillColor, kTopRight},
    {res::kIdPreview, kTopRight},
    {res::kIdShowLabel, kTopRight},
    {res::kIdShow, kTopRight},
    {res::kIdDisplayLabel, kTopRight},
    {res::kIdDisplay, kTopRight},
    {res::kIdShowHighlight, kTopRight},
    {res::kIdShowFill, kTopRight},
    {res::kIdInvertMask, kTopRight},
    {res::kIdViewFrame, kAllSides},
    {res::kIdHintLine, kTopWide},
    {res::kIdLogo, kBottomRight},
    {res::kIdMakerName, kBottomRight},
    {res::kIdMakerLink, kBottomRight},
    {res::kIdSettings, kTopRight},
    {res::kIdWithSmoothing, kTopRight},
    {res::kIdHardBrush, kTopLeft},
    {res::kIdSoftBrush, kTopLeft},
    {res::kIdBoundaryBrush, kTopLeft},
};

class DesktopLayoutTest : public DesktopDialogTest {
protected:
    static ui::Rect clientPlace(const ui::Window& dialog, const ui::Window& control) {
        ui::Rect rect = control.getWindowRect();
        dialog.screenToClient(rect);
        return rect;
    }

    // The one child without an id besides the view.
    static const ui::Window& sizeGrip(const ExtractDialog& dialog) {
        for (const ui::Window* child : dialog.children())
            if (child->getDlgCtrlID() == 0 && child != &dialog.view())
                return *child;
        ADD_FAILURE() << "no size grip";
        return dialog;
    }

    // Every anchored control where the rules put it for the dialog's present client size: its
    // template place, moved or stretched by how much the client area differs from the template's.
    static void expectAnchoredFor(ExtractDialog& dialog, const std::string& when) {
        const ui::DialogTemplate& layout = *ui::findDialogTemplate(140);
        ui::Rect templateClient{0, 0, layout.cx, layout.cy};
        dialog.mapDialogRect(templateClient);
        const ui::Rect client = dialog.getClientRect();
        const int dw = client.right - templateClient.right;
        const int dh = client.bottom - templateClient.bottom;
        for (const Anchored& anchored : kAnchored) {
            const ui::Window* control = dialog.getDlgItem(anchored.id);
            ASSERT_NE(control, nullptr) << anchored.id;
            const ui::DialogItem* item = nullptr;
            for (const ui::DialogItem& candidate : layout.items)
                if (candidate.id == anchored.id)
                    item = &candidate;
            ASSERT_NE(item, nullptr) << anchored.id;
            // Place and size convert apart, as when the control was made.
            ui::Rect units{item->x, item->y, item->cx, item->cy};
            dialog.mapDialogRect(units);
            const ui::Rect expected{units.left, units.top, units.left + units.right, units.top + units.bottom};
            const ui::Rect actual = clientPlace(dialog, *control);
            // Controls keep the size they were made with where they do not stretch (a list's
            // height, a picture's own size); the anchored edges are what the rules fix.
            if (anchored.sides & AnchorRight) {
                EXPECT_EQ(actual.right, expected.right + dw) << when << ": right edge of " << anchored.id;
            }
            if (anchored.sides & AnchorLeft) {
                EXPECT_EQ(actual.left, expected.left) << when << ": left edge of " << anchored.id;
            }
            if (anchored.sides & AnchorBottom) {
                EXPECT_EQ(actual.bottom, expected.bottom + dh) << when << ": bottom edge of " << anchored.id;
            }
            if (anchored.sides & AnchorTop) {
                EXPECT_EQ(actual.top, expected.top) << when << ": top edge of " << anchored.id;
            }
        }
        const ui::Rect view = clientPlace(dialog, dialog.view());
        EXPECT_EQ(view, clientPlace(dialog, *dialog.getDlgItem(res::kIdViewFrame)))
            << when << ": the view on its frame";
        const ui::Window& grip = sizeGrip(dialog);
        if (!dialog.isZoomed()) {
            const int size = ui::getSystemMetrics(ui::SM_CXVSCROLL);
            EXPECT_EQ(clientPlace(dialog, grip),
                      (ui::Rect{client.right - size, client.bottom - size, client.right, client.bottom}))
                << when << ": the size grip in the corner";
            EXPECT_TRUE(grip.isWindowVisible()) << when;
        } else {
            EXPECT_FALSE(grip.isWindowVisible()) << when << ": no grip while maximised";
        }
    }

    // The window's rectangle is its frame on the screen: the manager's frame around the client
    // area as the manager announced it before the window was shown, or the client area alone where
    // nothing frames it.
    static void expectWindowRectIsTheFrame(ExtractDialog& dialog, const std::string& when) {
        QWidget* top = ui::test::topLevelWidget(dialog);
        ASSERT_NE(top, nullptr);
        const QRect frame = top->frameGeometry();
        const ui::Rect window = dialog.getWindowRect();
        EXPECT_EQ(window, (ui::Rect{frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1})) << when;
    }
};

TEST_F(DesktopLayoutTest, AnchoredControlsFollowTheClientAreaAtOpeningAfterAResizeAndWhenMaximised) {
    openDialog(900, 700, [](DialogSession& session) {
        ExtractDialog& dialog = session.dialog();
        const ui::Rect opening = dialog.getWindowRect();
        EXPECT_EQ(opening, (ui::Rect{20, 20, ui::getSystemMetrics(ui::SM_CXFULLSCREEN) - 20,
                                     ui::getSystemMetrics(ui::SM_CYFULLSCREEN) - 20}))
            << "the whole window, frame and all, fills the screen less a margin";
        expectWindowRectIsTheFrame(dialog, "at opening");
        expectAnchoredFor(dialog, "at opening");

        const ui::Rect client = dialog.getClientRect();
        const unsigned long native = nativeWindow(dialog);
        xdotool("windowsize --sync " + std::to_string(native) + " " + std::to_string(client.right - 233) + " " +
                std::to_string(client.bottom - 171));
        ASSERT_TRUE(waitFor([&] { return dialog.getClientRect().right == client.right - 233; }));
        pump(100);
        expectAnchoredFor(dialog, "after a resize");

        if (!windowManagerRuns())
            return;
        // A double click on the title bar maximises and restores, as on most desktops.
        const ui::Rect window = dialog.getWindowRect();
        const ui::Point title{(window.left + window.right) / 2, window.top + 5};
        xdotool("mousemove --sync " + std::to_string(title.x) + " " + std::to_string(title.y) +
                " click --repeat 2 --delay 80 1");
        ASSERT_TRUE(waitFor([&] { return dialog.isZoomed(); }));
        {
            pump(200);
            // A manager may drop the borders of a maximised window; the window rectangle keeps its
            // frame around the client area, as a maximised window's reaches past the screen.
            expectAnchoredFor(dialog, "maximised");
            const ui::Rect maximised = dialog.getWindowRect();
            xdotool("mousemove --sync " + std::to_string((maximised.left + maximised.right) / 2) + " " +
                    std::to_string(maximised.top + 5) + " click --repeat 2 --delay 80 1");
            ASSERT_TRUE(waitFor([&] { return !dialog.isZoomed(); }));
            pump(200);
            expectAnchoredFor(dialog, "restored");
            expectWindowRectIsTheFrame(dialog, "restored");
        }
    });
}

// A manager that starts while the window is open frames it late: the frame must change neither
// the window's rectangles nor the layout, then or at the next resize.
TEST_F(DesktopLayoutTest, AFrameThatArrivesAfterTheWindowIsShownChangesNothing) {
    if (windowManagerRuns())
        GTEST_SKIP() << "a window manager framed the window before it was shown";
    openDialog(900, 700, [](DialogSession& session) {
        ExtractDialog& dialog = session.dialog();
        const ui::Rect before = dialog.getWindowRect();
        ASSERT_EQ(
            std::system("HOME=\"$XDG_RUNTIME_DIR\" openbox >/dev/null 2>&1 & echo $! >\"$XDG_RUNTIME_DIR/late-wm\""),
            0);
        ASSERT_TRUE(waitFor([] { return windowManagerRuns(); }));
        const std::string framed =
            "xprop -id " + std::to_string(nativeWindow(dialog)) + " _NET_FRAME_EXTENTS | grep -q '= [1-9]'";
        ASSERT_TRUE(waitFor([&] { return std::system(framed.c_str()) == 0; })) << "the manager framed it";
        pump(300);
        EXPECT_EQ(ui::width(dialog.getWindowRect()), ui::width(before));
        EXPECT_EQ(ui::height(dialog.getWindowRect()), ui::height(before));
        expectAnchoredFor(dialog, "framed late");

        const ui::Rect client = dialog.getClientRect();
        xdotool("windowsize --sync " + std::to_string(nativeWindow(dialog)) + " " + std::to_string(client.right - 101) +
                " " + std::to_string(client.bottom - 77));
        ASSERT_TRUE(waitFor([&] { return dialog.getClientRect().right == client.right - 101; }));
        pump(100);
        expectAnchoredFor(dialog, "framed late, then resized");
        // The other tests of this display run without a manager again.
        EXPECT_EQ(
            std::system(
                "wm=$(cat \"$XDG_RUNTIME_DIR/late-wm\"); kill $wm; while kill -0 $wm 2>/dev/null; do sleep 0.05; done"),
            0);
        EXPECT_TRUE(waitFor([] { return !windowManagerRuns(); }));
    });
}

}  // namespace
}  // namespace velmora

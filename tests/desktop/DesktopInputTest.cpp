// Keys and the wheel in a real X window: an open drop-down list takes no key and the wheel changes no
// list, while over the zoomed image the wheel scrolls and Ctrl+wheel zooms at the pointer.

#include "DesktopDialogTest.h"
#include "UiTestSupport.h"
#include "resources/ControlIds.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>

#include <cmath>
#include <string>

namespace velmora {
namespace {

using test::DialogSession;
using namespace test::desktop;

class DesktopInputTest : public DesktopDialogTest {
protected:
    static QComboBox& list(const ExtractDialog& dialog, int id) {
        return *qobject_cast<QComboBox*>(ui::test::controlWidget(dialog, id));
    }

    static ui::Point middle(const ui::Window& window) {
        const ui::Rect rect = window.getClientRect();
        return {rect.right / 2, rect.bottom / 2};
    }

    // The whole dialog as the X server shows it.
    static QImage shown(const ExtractDialog& dialog) { return screenPixels(dialog, dialog.getClientRect()); }

    // The pointer at the middle of the view, in view pixels.
    static ui::Point pointerAtViewMiddle(const ImageView& view) {
        const ui::Rect area = view.viewRect();
        const ui::Point at{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
        moveTo(view, at);
        return at;
    }
};

// Clicking Brush size open, typing 1 and Enter picks no size and sets the pressure; the list stays
// open, looking the same, until the mouse picks an item.
TEST_F(DesktopInputTest, KeysIntoAnOpenListReachTheDialogAndTheMousePicks) {
    openDialog(200, 150, [](DialogSession& session) {
        ExtractDialog& dialog = session.dialog();
        QComboBox& sizes = list(dialog, res::kIdBrushSize);
        const ui::Window& combo = *dialog.getDlgItem(res::kIdBrushSize);
        click(combo, middle(combo));
        QWidget& popup = *sizes.view()->window();
        ASSERT_TRUE(waitFor([&] { return popup.isVisible(); }));
        pump(200);
        const QImage before = popup.grab().toImage();
        for (const char* key : {"1", "Return", "Escape", "Down", "g"})
            tap(key);
        pump(200);
        ASSERT_TRUE(popup.isVisible()) << "neither Enter nor Escape closed the list";
        EXPECT_EQ(popup.grab().toImage(), before) << "the open list did not change";
        EXPECT_EQ(session.selection(res::kIdBrushSize), 3) << "still 9";
        EXPECT_EQ(dialog.pressure(), 1);
        tap("z");
        EXPECT_EQ(dialog.tool(), ToolZoom) << "tool letters act while the list is open";

        // The item's row in the middle of the list (an item's rectangle may be wider than the list).
        const QWidget& items = *sizes.view()->viewport();
        const int row = sizes.view()->visualRect(sizes.model()->index(6, 0)).center().y();
        const QPoint at = items.mapToGlobal(QPoint(items.width() / 2, row));
        xdotool("mousemove --sync " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1");
        ASSERT_TRUE(waitFor([&] { return !popup.isVisible(); }));
        EXPECT_EQ(session.selection(res::kIdBrushSize), 6) << "the click picked 25";
    });
}

// Wheel notches over every list, alone and with Ctrl, leave the dialog as it was, pixel for pixel.
TEST_F(DesktopInputTest, TheWheelOverAListChangesNothing) {
    openDialog(200, 150, [](DialogSession& session) {
        ExtractDialog& dialog = session.dialog();
        for (const int id : {res::kIdBrushSize, res::kIdHighlightColor, res::kIdFillColor, res::kIdDisplay}) {
            const ui::Window& combo = *dialog.getDlgItem(id);
            moveTo(combo, middle(combo));
            pump(200);
            const int selection = session.selection(id);
            const QImage before = shown(dialog);
            xdotool("click --repeat 3 5 click 4");
            keyDown("ctrl");
            xdotool("click 4 click 5 click 5");
            keyUp("ctrl");
            pump(200);
            EXPECT_EQ(session.selection(id), selection) << "list " << id;
            EXPECT_EQ(shown(dialog), before) << "list " << id;
        }
        EXPECT_EQ(dialog.view().scale(), 1.0);
    });
}

// Over the image Ctrl+wheel zooms a step a notch with the pixel under the pointer kept wherever a
// scroll bar shows; then the wheel scrolls down, and with Shift to the right.
TEST_F(DesktopInputTest, OverTheImageCtrlWheelZoomsAtThePointerAndTheWheelScrolls) {
    openDialog(300, 200, [](DialogSession& session) {
        const ImageView& view = session.dialog().view();
        const ui::Point at = pointerAtViewMiddle(view);
        keyDown("ctrl");
        for (int notch = 1; notch <= 6; ++notch) {
            const ImageView::ImagePoint before = view.windowToImage(at);
            const double scale = view.scale();
            xdotool("click 4");
            const std::string where = "notch " + std::to_string(notch);
            ASSERT_TRUE(waitFor([&] { return view.scale() > scale; })) << where;
            const ImageView::ImagePoint now = view.windowToImage(at);
            if (view.visibleWidth() < 300) {
                EXPECT_EQ(now.x, before.x) << where;
            }
            if (view.visibleHeight() < 200) {
                EXPECT_EQ(now.y, before.y) << where;
            }
        }
        keyUp("ctrl");
        ASSERT_LT(view.visibleWidth(), 300);
        ASSERT_LT(view.visibleHeight(), 200);
        const std::int32_t notch = static_cast<std::int32_t>(std::lround(60 / view.scale()));
        const std::int32_t top = view.scrollY();
        const std::int32_t left = view.scrollX();
        const QImage before = screenPixels(view, view.viewRect());
        xdotool("click 5");
        EXPECT_TRUE(waitFor([&] { return view.scrollY() == top + notch; })) << view.scrollY() << " from " << top;
        keyDown("shift");
        xdotool("click 5");
        keyUp("shift");
        EXPECT_TRUE(waitFor([&] { return view.scrollX() == left + notch; })) << view.scrollX() << " from " << left;
        pump(200);
        EXPECT_NE(screenPixels(view, view.viewRect()), before) << "the view shows the scrolled image";
    });
}

}  // namespace
}  // namespace velmora

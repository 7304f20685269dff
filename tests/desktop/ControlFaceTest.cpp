// What the dialog's controls look like on a real X display: read back from the screen.

#include "DesktopDialogTest.h"

#include "platform/ui/SystemMetrics.h"
#include "resources/ControlIds.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>

namespace velmora {
namespace {

using test::DialogSession;
using namespace test::desktop;

// The darkest pixel of a control's caption: the ink of its text, which is antialiased (no pixel of
// the small dialog font is wholly covered, so it is a little lighter than the text colour).
QColor darkestInside(const ui::Window& dialog, const ui::Window& control) {
    ui::Rect rect = control.getWindowRect();
    dialog.screenToClient(rect);
    // Inside the button's bevel, which is darker than any text.
    const ui::Rect inner{rect.left + 3, rect.top + 3, rect.right - 3, rect.bottom - 3};
    const QImage pixels = screenPixels(dialog, inner);
    QColor darkest = Qt::white;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (pixels.pixelColor(x, y).lightness() < darkest.lightness())
                darkest = pixels.pixelColor(x, y);
    return darkest;
}

// Grey ink: no darker than the grey text colour and nearer it than the lighter face.
bool isGreyInk(const QColor& ink) {
    const int grey = systemColor(ui::COLOR_GRAYTEXT).lightness();
    return ink.lightness() >= grey && ink.lightness() < grey + 24;
}

using ControlFaceTest = DesktopDialogTest;

TEST_F(ControlFaceTest, DisabledCaptionsAreGreyAndEnabledOnesAreNot) {
    openDialog(200, 150, [](DialogSession& session) {
        ExtractDialog& dialog = session.dialog();
        const int text = systemColor(ui::COLOR_BTNTEXT).lightness();
        // OK, Segment and the Show label are disabled at opening; Cancel and the brush size label are not.
        for (const int id : {res::kIdOk, res::kIdSegment, res::kIdShowLabel})
            EXPECT_TRUE(isGreyInk(darkestInside(dialog, *dialog.getDlgItem(id)))) << "disabled control " << id;
        for (const int id : {res::kIdCancel, res::kIdBrushSize})
            EXPECT_LT(darkestInside(dialog, *dialog.getDlgItem(id)).lightness(), text + 40) << "enabled control " << id;
    });
}

TEST_F(ControlFaceTest, TheSizeGripPaintsItsFace) {
    openDialog(200, 150, [](DialogSession& session) {
        ExtractDialog& dialog = session.dialog();
        const ui::Rect client = dialog.getClientRect();
        const int size = ui::getSystemMetrics(ui::SM_CXVSCROLL);
        const QImage grip =
            screenPixels(dialog, {client.right - size, client.bottom - size, client.right, client.bottom});
        const QColor face = systemColor(ui::COLOR_BTNFACE);
        int faces = 0;
        for (int y = 0; y < grip.height(); ++y)
            for (int x = 0; x < grip.width(); ++x) {
                const QColor pixel = grip.pixelColor(x, y);
                faces += pixel == face ? 1 : 0;
                EXPECT_GT(pixel.lightness(), 40) << "no black in the grip at " << x << "," << y;
            }
        EXPECT_GT(faces, size * size / 2) << "the grip's face is the button face";
    });
}

}  // namespace
}  // namespace velmora

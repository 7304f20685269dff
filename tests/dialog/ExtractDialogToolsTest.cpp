#include "DialogSession.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/Cursor.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

using test::DialogSession;
using test::runDialog;

class ExtractDialogToolsTest : public test::DiscDialogTest<> {
protected:
    // The view points around the pointer's pixel where the back buffer differs from the image on
    // show; each must be the image's pixel inverted, as the XOR pen leaves it.
    static int outlinePixels(DialogSession& session, ui::Point pixel, double minDistance, double maxDistance) {
        const ImageView& view = session.dialog().view();
        const gdi::Bitmap* buffer = view.backDC()->selectedBitmap();
        const ColorImage& shown = *view.image();
        const ui::Point centre = view.imageToWindow(pixel.x + 0.5, pixel.y + 0.5);
        int count = 0;
        for (std::int32_t y = centre.y - 10; y <= centre.y + 10; ++y)
            for (std::int32_t x = centre.x - 10; x <= centre.x + 10; ++x) {
                const ImageView::ImagePoint at = view.windowToImage({x, y});
                const std::uint8_t* seen = buffer->pictureRow(y) + 3 * x;
                const std::uint8_t* image = shown.rows[at.y] + 3 * at.x;
                if (seen[0] == image[0] && seen[1] == image[1] && seen[2] == image[2])
                    continue;
                ++count;
                const double distance = std::hypot(x - centre.x, y - centre.y);
                EXPECT_GE(distance, minDistance) << x << "," << y;
                EXPECT_LE(distance, maxDistance) << x << "," << y;
                for (int i = 0; i < 3; ++i)
                    EXPECT_EQ(seen[i], 255 - image[i]) << x << "," << y;
            }
        return count;
    }
};

TEST_F(ExtractDialogToolsTest, TheBrushOutlineIsAnXorCircleOfTheRadiusPlusOne) {
    runDialog(app, image, [&](DialogSession& session) {
        session.play("move 32,24\nwait 20");
        // The circle is inscribed in a box from trunc(centre - r) to trunc(centre + r), right and
        // bottom excluded, so it lies within a pixel and a half of r.
        EXPECT_GT(outlinePixels(session, {32, 24}, 3.5, 6.0), 20) << "size 9: radius 4, outline at 5";
        session.play("select brush-size 0\nmove 30,20\nwait 20");
        EXPECT_EQ(outlinePixels(session, {30, 20}, 0.0, 1.5), 4) << "size 1: outline at 1, two pixels across";
        session.play("click zoom\nmove 32,24\nwait 20");
        EXPECT_EQ(outlinePixels(session, {32, 24}, 0, 0), 0) << "the Zoom tool has its own cursor";
    });
}

TEST_F(ExtractDialogToolsTest, ZoomClicksStepAtThePixelAndAltZoomsOut) {
    runDialog(app, image, [&](DialogSession& session) {
        const ImageView& view = session.dialog().view();
        session.play("click zoom\npress 20,10\nrelease 20,10");
        EXPECT_GT(view.scale(), 1.0);
        const double zoomed = view.scale();
        session.play("keydown Alt\npress 20,10\nrelease 20,10\nkeyup Alt");
        EXPECT_LT(view.scale(), zoomed);
    });
}

TEST_F(ExtractDialogToolsTest, CtrlAndTheRightButtonZoomOutAsAltDoes) {
    struct Way {
        const char* name;
        const char* script;
    };
    const Way ways[] = {
        {"Ctrl", "keydown Ctrl\npress 20,10\nrelease 20,10\nkeyup Ctrl"},
        {"the right button", "rstroke 20,10"},
        {"the right button under Ctrl", "keydown Ctrl\nrstroke 20,10\nkeyup Ctrl"},
    };
    runDialog(app, image, [&](DialogSession& session) {
        const ImageView& view = session.dialog().view();
        session.play("click zoom");
        for (const Way& way : ways) {
            session.play("press 20,10\nrelease 20,10\npress 20,10\nrelease 20,10");
            const double zoomed = view.scale();
            session.play(way.script);
            EXPECT_LT(view.scale(), zoomed) << way.name;
            EXPECT_EQ(session.text(res::kIdCancel), "Cancel") << way.name;
        }
    });
}

// The Zoom tool's cursor says what a click does: zoom in, zoom out while Alt or Ctrl is held, or
// nothing further at the limit that way.
TEST_F(ExtractDialogToolsTest, TheZoomCursorFollowsAltAndCtrl) {
    struct Step {
        const char* line;
        int cursor;
    };
    const Step awayFromTheLimits[] = {
        {"keydown Ctrl", res::kZoomOutCursor}, {"keydown Alt", res::kZoomOutCursor},
        {"keyup Ctrl", res::kZoomOutCursor},   {"keyup Alt", res::kZoomInCursor},
        {"keydown Ctrl", res::kZoomOutCursor}, {"keyup Ctrl", res::kZoomInCursor},
    };
    const Step atTheLargestZoom[] = {{"keydown Ctrl", res::kZoomOutCursor}, {"keyup Ctrl", res::kZoomLimitCursor}};
    runDialog(app, image, [&](DialogSession& session) {
        const ImageView& view = session.dialog().view();
        const auto follows = [&](const auto& steps) {
            for (const Step& step : steps) {
                session.play(step.line);
                EXPECT_EQ(view.toolCursor(), ui::loadCursor(step.cursor)) << step.line;
            }
        };
        session.play("click zoom");
        follows(awayFromTheLimits);
        while (!view.isAtMaxZoom())
            session.play("press 20,10\nrelease 20,10");
        follows(atTheLargestZoom);
    });
}

TEST_F(ExtractDialogToolsTest, TheHandDragsTheImageAlong) {
    test::makeDiscScene(image, 200, 150, 40);
    runDialog(app, image, [&](DialogSession& session) {
        const ImageView& view = session.dialog().view();
        session.play("click zoom");
        while (!view.isAtMaxZoom())
            session.play("press 100,75\nrelease 100,75");
        ASSERT_GT(view.displayWidth(), ui::width(view.viewRect())) << "only a larger image pans";
        const double centreX = view.centreX();
        session.play("click hand\nstroke 100,75 98,75 96,75");
        EXPECT_NEAR(view.centreX(), centreX + 4, 0.5) << "the grabbed pixel follows the pointer";
    });
}

}  // namespace
}  // namespace velmora

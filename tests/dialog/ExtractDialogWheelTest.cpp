#include "DialogSession.h"
#include "UiTestSupport.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Resources.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace velmora {
namespace {

using test::DialogSession;
using test::runDialog;

class ExtractDialogWheelTest : public test::DiscDialogTest<> {
protected:
    void SetUp() override { test::makeDiscScene(image, 300, 200, 60); }

    // The pointer, in view pixels.
    static ui::Point pointer(const ImageView& view) {
        ui::Point point = ui::getCursorPos();
        view.screenToClient(point);
        return point;
    }

    // How many view pixels the brush outline inverts, each checked to lie between the distances
    // from the centre of the pixel under the pointer. What the image drew there comes from a
    // paint without the outline.
    static int outlinePixels(DialogSession& session, double minDistance, double maxDistance) {
        auto& view = const_cast<ImageView&>(session.dialog().view());
        const auto paint = [&view] {
            view.invalidate(false);
            view.updateWindow();
            const gdi::Bitmap& buffer = *view.backDC()->selectedBitmap();
            std::vector<std::uint8_t> pixels;
            for (std::int32_t y = 0; y < buffer.height(); ++y)
                pixels.insert(pixels.end(), buffer.pictureRow(y), buffer.pictureRow(y) + 3 * buffer.width());
            return pixels;
        };
        ViewListener* listener = view.m_paintListener;
        view.m_paintListener = nullptr;
        const std::vector<std::uint8_t> image = paint();
        view.m_paintListener = listener;
        const std::vector<std::uint8_t> outlined = paint();
        const std::int32_t width = view.backDC()->selectedBitmap()->width();
        const ImageView::ImagePoint pixel = view.windowToImage(pointer(view));
        const ui::Point centre = view.imageToWindow(pixel.x + 0.5, pixel.y + 0.5);
        int count = 0;
        for (std::size_t i = 0; i < image.size(); i += 3) {
            if (image[i] == outlined[i] && image[i + 1] == outlined[i + 1] && image[i + 2] == outlined[i + 2])
                continue;
            ++count;
            const auto x = static_cast<std::int32_t>(i / 3) % width;
            const auto y = static_cast<std::int32_t>(i / 3) / width;
            const double distance = std::hypot(x - centre.x, y - centre.y);
            EXPECT_GE(distance, minDistance) << x << "," << y;
            EXPECT_LE(distance, maxDistance) << x << "," << y;
            for (std::size_t c = 0; c < 3; ++c)
                EXPECT_EQ(outlined[i + c], 255 - image[i + c]) << x << "," << y;
        }
        return count;
    }

    static void wheel(DialogSession& session, ui::Point viewPoint, int angle, Qt::KeyboardModifiers modifiers) {
        const ImageView& view = session.dialog().view();
        ui::test::sendWheel(ui::test::toolkitWindow(session.dialog()), ui::test::windowPoint(view, viewPoint),
                            {0, angle}, modifiers);
        session.play("wait 20");
    }
};

// Ctrl+wheel zooms a step at a time keeping the pointer's pixel where a scroll bar shows, the wheel
// scrolls, and the highlighter's outline is drawn at the new scale around the pixel now under the
// pointer.
TEST_F(ExtractDialogWheelTest, ZoomAndScrollKeepThePointersPixelAndTheBrushOutlineFollows) {
    runDialog(app, image, [&](DialogSession& session) {
        const ImageView& view = session.dialog().view();
        session.play("move 150,100\nwait 20");
        const ui::Point at = pointer(view);
        // The circle is inscribed in a box from trunc(centre - r) to trunc(centre + r), right and
        // bottom excluded, so it lies within a pixel and a half of r.
        const auto outlineAroundPointer = [&](const std::string& where) {
            const double radius = view.imageLengthToWindow(4 + 1);  // size 9
            EXPECT_GT(outlinePixels(session, radius - 3, radius + 2), radius) << where;
        };
        outlineAroundPointer("at opening");
        for (int notch = 1; !view.isAtMaxZoom(); ++notch) {
            const double scale = view.scale();
            const ImageView::ImagePoint before = view.windowToImage(at);
            wheel(session, at, 120, Qt::ControlModifier);
            const std::string where = "notch " + std::to_string(notch);
            ASSERT_GT(view.scale(), scale) << where;
            // Where the image fits the view, it is centred instead.
            const ImageView::ImagePoint now = view.windowToImage(at);
            if (view.visibleWidth() < image.width) {
                EXPECT_EQ(now.x, before.x) << where;
            }
            if (view.visibleHeight() < image.height) {
                EXPECT_EQ(now.y, before.y) << where;
            }
            outlineAroundPointer(where);
        }
        ASSERT_LT(view.visibleHeight(), image.height) << "scroll bars show";

        const std::int32_t top = view.scrollY();
        const ImageView::ImagePoint before = view.windowToImage(at);
        wheel(session, at, -120, {});
        EXPECT_EQ(view.scrollY() - top, std::lround(60 / view.scale())) << "a notch down";
        EXPECT_EQ(view.windowToImage(at).y, before.y + view.scrollY() - top);
        outlineAroundPointer("after scrolling");
        EXPECT_EQ(session.selection(res::kIdBrushSize), 3);
    });
}

// The Zoom tool's cursor shows the zoom limit that a wheel zoom reaches, and leaves it again.
TEST_F(ExtractDialogWheelTest, TheZoomToolsCursorFollowsAWheelZoom) {
    runDialog(app, image, [&](DialogSession& session) {
        const ImageView& view = session.dialog().view();
        session.play("click zoom\nmove 150,100\nwait 20");
        const ui::Point at = pointer(view);
        const ui::Cursor* zoomIn = ui::loadCursor(res::kZoomInCursor);
        EXPECT_EQ(view.toolCursor(), zoomIn);
        for (int notch = 0; notch < 12; ++notch)
            wheel(session, at, 120, Qt::ControlModifier);
        ASSERT_TRUE(view.isAtMaxZoom());
        EXPECT_EQ(view.toolCursor(), ui::loadCursor(res::kZoomLimitCursor));
        wheel(session, at, -120, Qt::ControlModifier);
        EXPECT_EQ(view.toolCursor(), zoomIn);
    });
}

// Over a drop-down list the wheel changes nothing, with or without Ctrl.
TEST_F(ExtractDialogWheelTest, TheWheelOverTheListsChangesNoItem) {
    runDialog(app, image, [&](DialogSession& session) {
        for (const int id : {res::kIdBrushSize, res::kIdHighlightColor, res::kIdFillColor, res::kIdDisplay}) {
            const int before = session.selection(id);
            const ui::Window& list = *session.dialog().getDlgItem(id);
            const ui::Rect rect = list.getClientRect();
            for (const Qt::KeyboardModifiers modifiers :
                 {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ControlModifier}})
                for (const int angle : {-120, -120, 120, -360})
                    ui::test::sendWheel(ui::test::toolkitWindow(session.dialog()),
                                        ui::test::windowPoint(list, {rect.right / 2, rect.bottom / 2}), {0, angle},
                                        modifiers);
            session.play("wait 20");
            EXPECT_EQ(session.selection(id), before) << "list " << id;
        }
        EXPECT_EQ(session.dialog().view().scale(), 1.0) << "nor does it zoom the view";
    });
}

}  // namespace
}  // namespace velmora

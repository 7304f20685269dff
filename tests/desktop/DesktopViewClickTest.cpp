// Real clicks on the view in a real X window: the highlighter at brush size 1 paints the image pixel
// that the screen shows under the pointer, at odd and even margins, with and without scroll bars,
// reduced to fit, at actual size and enlarged.

#include "DesktopDialogTest.h"

#include "resources/ControlIds.h"
#include "segment/Marks.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

namespace velmora {
namespace {

using test::DialogSession;
using namespace test::desktop;

constexpr QRgb kMarginGrey = 0xFFC0C0C0;

struct Marked {
    std::int32_t x, y;
};

// The mark map's bytes, row by row.
std::vector<std::uint8_t> markBytes(const ColorImage& marks) {
    std::vector<std::uint8_t> bytes;
    for (std::int32_t y = 0; y < marks.height; ++y)
        bytes.insert(bytes.end(), marks.rows[y], marks.rows[y] + marks.width);
    return bytes;
}

// The pixels that are highlight now and were not before.
std::vector<Marked> newHighlights(const std::vector<std::uint8_t>& before, const ColorImage& marks) {
    const std::vector<std::uint8_t> now = markBytes(marks);
    const auto width = static_cast<std::size_t>(marks.width);
    std::vector<Marked> added;
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i] == MarkHighlight && before[i] != MarkHighlight)
            added.push_back({static_cast<std::int32_t>(i % width), static_cast<std::int32_t>(i / width)});
    return added;
}

class DesktopViewClickTest : public DesktopDialogTest {
protected:
    static void useBrushOfOnePixel(DialogSession& session) { session.play("select brush-size 0\nclick highlighter"); }

    // The pointer on the view's left column, which counts as outside: no brush outline on screen.
    static void park(const ImageView& view) { moveTo(view, {0, view.viewRect().bottom / 2}); }

    // What the screen shows of the view area.
    static QImage viewOnScreen(const ImageView& view) {
        pump(150);
        return screenPixels(view, view.viewRect());
    }

    // One real click at a view point: it marks one pixel, and the screen pixels of the view that
    // change are exactly those the view converts to that pixel, the clicked one among them. The
    // marked pixel is returned.
    static Marked expectClickPaintsThePixelUnderThePointer(DialogSession& session, ui::Point at,
                                                           const std::string& when) {
        const ImageView& view = session.dialog().view();
        const ui::Rect area = view.viewRect();
        const std::vector<std::uint8_t> marksBefore = markBytes(session.dialog().markMap());
        const QImage before = viewOnScreen(view);
        click(view, at);
        park(view);
        const QImage after = viewOnScreen(view);
        const std::vector<Marked> added = newHighlights(marksBefore, session.dialog().markMap());
        EXPECT_EQ(added.size(), 1u) << when << ": click at " << at.x << "," << at.y;
        if (added.size() != 1)
            return {-1, -1};
        const Marked painted = added.front();
        EXPECT_NE(before.pixel(at.x - area.left, at.y - area.top), after.pixel(at.x - area.left, at.y - area.top))
            << when << ": the click at " << at.x << "," << at.y << " painted " << painted.x << "," << painted.y
            << ", which is not the pixel under it";
        int mismatches = 0;
        for (std::int32_t y = area.top; y < area.bottom; ++y)
            for (std::int32_t x = area.left; x < area.right; ++x) {
                const QPoint onScreen(x - area.left, y - area.top);
                const bool changed = before.pixel(onScreen) != after.pixel(onScreen);
                const ImageView::ImagePoint shown = view.windowToImage({x, y});
                const bool showsPainted = shown.x == painted.x && shown.y == painted.y;
                if (changed != showsPainted && mismatches++ == 0)
                    ADD_FAILURE() << when << ": after the click at " << at.x << "," << at.y << " the screen at " << x
                                  << "," << y << (changed ? " changed" : " did not change")
                                  << ", and the view converts it to " << shown.x << "," << shown.y << " (painted "
                                  << painted.x << "," << painted.y << ")";
            }
        EXPECT_EQ(mismatches, 0) << when;
        return painted;
    }

    // Where the screen shows the image in the view area: the view points, along the middle row and
    // column, from the first to the last that leave the margin's grey.
    static ui::Rect imageOnScreen(const ImageView& view) {
        const QImage shown = viewOnScreen(view);
        const auto grey = [&](int x, int y) { return shown.pixel(x, y) == kMarginGrey; };
        ui::Rect found{0, 0, shown.width(), shown.height()};
        while (found.left < found.right && grey(found.left, shown.height() / 2))
            ++found.left;
        while (found.right > found.left && grey(found.right - 1, shown.height() / 2))
            --found.right;
        while (found.top < found.bottom && grey(shown.width() / 2, found.top))
            ++found.top;
        while (found.bottom > found.top && grey(shown.width() / 2, found.bottom - 1))
            --found.bottom;
        const ui::Rect area = view.viewRect();
        return {found.left + area.left, found.top + area.top, found.right + area.left, found.bottom + area.top};
    }

    static void resizeClientBy(ExtractDialog& dialog, int dx, int dy) {
        const ui::Rect client = dialog.getClientRect();
        xdotool("windowsize --sync " + std::to_string(nativeWindow(dialog)) + " " + std::to_string(client.right + dx) +
                " " + std::to_string(client.bottom + dy));
        ASSERT_TRUE(waitFor([&] { return dialog.getClientRect().right == client.right + dx; }));
        pump(200);
    }

    static void zoomInAt(DialogSession& session, ui::Point at) {
        const double scale = session.dialog().view().scale();
        session.play("click zoom");
        click(session.dialog().view(), at);
        ASSERT_TRUE(waitFor([&] { return session.dialog().view().scale() > scale; }));
        park(session.dialog().view());
        session.play("click highlighter");
    }

    // Points spread over where the image shows, its last column and row among them (the view's
    // own last ones when the image fills it), none near the middle, where each zoom step keeps the
    // pixels an earlier round painted; `shift` moves them off those pixels too.
    static std::vector<ui::Point> spreadPoints(const ui::Rect& shown, std::int32_t shift) {
        const std::int32_t w = shown.right - shown.left;
        const std::int32_t h = shown.bottom - shown.top;
        return {{shown.left + 1, shown.top + 1 + shift},
                {shown.left + w / 3 + shift, shown.top + h / 4},
                {shown.left + 2 * w / 3 + shift, shown.top + 3 * h / 4},
                {shown.right - 1, shown.top + h / 3 + shift},
                {shown.left + w / 5 + shift, shown.bottom - 1},
                {shown.right - 1, shown.bottom - 1}};
    }
};

// The case: at 100 % a click on the displayed pixel (7, 10) painted (6, 9) where the view's
// width less the image's was odd. Both parities in both directions, reached by resizing the window.
TEST_F(DesktopViewClickTest, AtActualSizeTheDisplayedPixelIsPaintedAtOddAndEvenMargins) {
    openDialog(49, 49, [](DialogSession& session) {
        ExtractDialog& dialog = session.dialog();
        const ImageView& view = dialog.view();
        ASSERT_EQ(view.scale(), 1.0);
        useBrushOfOnePixel(session);
        park(view);
        bool seenOdd[2] = {false, false};
        bool seenEven[2] = {false, false};
        int pixel = 0;
        for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{-1, 0}}) {
            if (dx != 0 || dy != 0)
                resizeClientBy(dialog, dx, dy);
            const ui::Rect area = view.viewRect();
            const int marginX = (area.right - area.left - view.displayWidth()) % 2;
            const int marginY = (area.bottom - area.top - view.displayHeight()) % 2;
            (marginX ? seenOdd : seenEven)[0] = true;
            (marginY ? seenOdd : seenEven)[1] = true;
            const std::string when =
                "margins " + std::string(marginX ? "odd" : "even") + " and " + (marginY ? "odd" : "even");
            const ui::Rect shown = imageOnScreen(view);
            const ui::Point corner{shown.left, shown.top};
            // A fresh pixel each time, so that each click paints something new.
            for (const auto& [px, py] : {std::pair{7 + pixel, 10}, std::pair{pixel, 0}, std::pair{48 - pixel, 48}}) {
                const Marked painted =
                    expectClickPaintsThePixelUnderThePointer(session, {corner.x + px, corner.y + py}, when);
                EXPECT_EQ(painted.x, px) << when;
                EXPECT_EQ(painted.y, py) << when;
            }
            ++pixel;
        }
        EXPECT_TRUE(seenOdd[0] && seenEven[0] && seenOdd[1] && seenEven[1]) << "both parities in both directions";
    });
}

// Reduced to fit, then zoomed in by real Zoom clicks to actual size and beyond with scroll bars: the
// last visible column and row can be painted, and every click paints what it points at.
TEST_F(DesktopViewClickTest, AtEveryZoomAndWithScrollBarsTheDisplayedPixelIsPainted) {
    openDialog(1500, 1100, [](DialogSession& session) {
        const ImageView& view = session.dialog().view();
        ASSERT_TRUE(view.atFit());
        ASSERT_LT(view.scale(), 1.0);
        useBrushOfOnePixel(session);
        park(view);
        for (int step = 0; step < 4; ++step) {
            const bool bars = view.visibleWidth() < view.image()->width && view.visibleHeight() < view.image()->height;
            const std::string when = "at scale " + std::to_string(view.scale()) + (bars ? ", scroll bars" : "");
            if (view.scale() >= 1.0) {
                EXPECT_TRUE(bars) << when << ": the image no longer fits";
            }
            for (const ui::Point at : spreadPoints(imageOnScreen(view), step))
                expectClickPaintsThePixelUnderThePointer(session, at, when);
            const ui::Rect area = view.viewRect();
            zoomInAt(session, {(area.left + area.right) / 2 + step, (area.top + area.bottom) / 2 + step});
        }
        EXPECT_GE(view.scale(), 2.0) << "reduced, actual size and enlarged were all clicked";
    });
}

}  // namespace
}  // namespace velmora

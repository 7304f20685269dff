// The view repaints only what changed (the outline's old and new squares, a stroke's dabs, the
// strips a pan uncovers, the labels a generation changed), and its scroll bars only where their
// thumbs were and go: after real moves, strokes, a Segment and its generations, pans, zoom steps
// and a new background, the screen shows exactly what a repaint of the whole view shows, with no
// outline left behind, no dab or label missing and no thumb where it was.

#include "DesktopDialogTest.h"
#include "UiTestSupport.h"

#include "resources/ControlIds.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {
namespace {

using test::DialogSession;
using namespace test::desktop;

// The brush-size item "51".
constexpr int kSize51 = 9;

class DesktopRepaintTest : public DesktopDialogTest {
protected:
    static QImage viewOnScreen(const ImageView& view) {
        pump(150);
        return screenPixels(view, view.viewRect());
    }

    // The screen against the view's back buffer, which holds what the view drew: the pixels reach
    // the screen where they were drawn, whichever way the toolkit takes them.
    static void expectScreenShowsTheBackBuffer(const ImageView& view, const QImage& shown, const std::string& when) {
        const gdi::Bitmap& buffer = *view.backDC()->selectedBitmap();
        const ui::Rect area = view.viewRect();
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y) {
            const std::uint8_t* row = buffer.pictureRow(area.top + y) + 3 * area.left;
            for (int x = 0; x < shown.width(); ++x, row += 3)
                differing += shown.pixel(x, y) != qRgb(row[2], row[1], row[0]);
        }
        EXPECT_EQ(differing, 0) << when << ": pixels the screen shows unlike what the view drew";
    }

    static QImage onScreen(const QWidget& widget) {
        const QPoint corner = widget.mapToGlobal(QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, corner.x(), corner.y(), widget.width(), widget.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // Each scroll bar the screen shows against a repaint of the whole bar, and its position against
    // the view's: a thumb left where it was, or half moved, shows here.
    static void expectScrollBarsShowTheView(const ImageView& view, const std::string& when) {
        for (QScrollBar* bar : ui::test::topLevelWidget(view)->findChildren<QScrollBar*>()) {
            if (!bar->isVisible())
                continue;
            const bool horizontal = bar->orientation() == Qt::Horizontal;
            EXPECT_EQ(bar->value(), horizontal ? view.scrollX() : view.scrollY()) << when;
            const QImage shown = onScreen(*bar);
            bar->repaint();
            pump(150);
            const QImage repainted = onScreen(*bar);
            ASSERT_EQ(shown.size(), repainted.size()) << when;
            int differing = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    differing += shown.pixel(x, y) != repainted.pixel(x, y);
            EXPECT_EQ(differing, 0) << when << ": pixels of the " << (horizontal ? "horizontal" : "vertical")
                                    << " scroll bar unlike a repaint of the whole bar";
        }
    }

    // What the screen shows now against a repaint of the whole view, the pointer where it is.
    static void expectScreenIsWholeRepaint(const ImageView& view, const std::string& when) {
        const QImage shown = viewOnScreen(view);
        expectScrollBarsShowTheView(view, when);
        expectScreenShowsTheBackBuffer(view, shown, when);
        auto& whole = const_cast<ImageView&>(view);
        whole.invalidate(false);
        whole.updateWindow();
        const QImage repainted = viewOnScreen(view);
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                differing += shown.pixel(x, y) != repainted.pixel(x, y);
        EXPECT_EQ(differing, 0) << when << ": pixels the partial repaints left unlike a whole repaint";
    }

    static void stroke(const ImageView& view, const std::vector<ui::Point>& points) {
        moveTo(view, points.front());
        xdotool("mousedown 1");
        for (const ui::Point point : points)
            moveTo(view, point);
        xdotool("mouseup 1");
    }

    // A drag with the hand, the screen checked before the button comes up.
    static void panAndCheck(const ImageView& view, const std::vector<ui::Point>& points, const std::string& when) {
        moveTo(view, points.front());
        xdotool("mousedown 1");
        for (const ui::Point point : points)
            moveTo(view, point);
        expectScreenIsWholeRepaint(view, when);
        xdotool("mouseup 1");
    }

    static void wander(const ImageView& view) {
        const ui::Rect area = view.viewRect();
        const int w = area.right - area.left;
        const int h = area.bottom - area.top;
        for (const auto& [fx, fy] : {std::pair{0.3, 0.3}, std::pair{0.32, 0.31}, std::pair{0.6, 0.5},
                                     std::pair{0.61, 0.52}, std::pair{0.99, 0.5}, std::pair{0.5, 0.99}})
            moveTo(view, {area.left + static_cast<int>(w * fx), area.top + static_cast<int>(h * fy)});
    }
};

TEST_F(DesktopRepaintTest, MovesStrokesAndTheRunLeaveWhatAWholeRepaintShows) {
    openDialog(1500, 1100, [](DialogSession& session) {
        const ImageView& view = session.dialog().view();
        session.play("select brush-size " + std::to_string(kSize51) + "\nclick highlighter");
        const ui::Rect area = view.viewRect();
        const int w = area.right - area.left;
        const int h = area.bottom - area.top;
        const auto at = [&](double fx, double fy) {
            return ui::Point{area.left + static_cast<int>(w * fx), area.top + static_cast<int>(h * fy)};
        };
        const auto marksAndStrokes = [&](const std::string& when) {
            wander(view);
            expectScreenIsWholeRepaint(view, when + ", the outline moved");
            stroke(view, {at(0.2, 0.2), at(0.25, 0.22), at(0.4, 0.3), at(0.45, 0.6)});
            wander(view);
            expectScreenIsWholeRepaint(view, when + ", after a highlighter stroke");
            session.play("click eraser");
            stroke(view, {at(0.24, 0.21), at(0.41, 0.31)});
            expectScreenIsWholeRepaint(view, when + ", after an eraser stroke");
            session.play("click highlighter");
        };
        marksAndStrokes("fitted");
        // A pan moves what the view shows where the scale lets it (100 %, most steps at 200 %)
        // and repaints it elsewhere; the outline's partial repaints go on from what it left.
        for (const char* zoom : {"100 %", "200 %"}) {
            session.play("click zoom");
            click(view, at(0.5, 0.5));
            session.play("click hand");
            panAndCheck(view, {at(0.5, 0.5), at(0.47, 0.52), at(0.46, 0.4), at(0.58, 0.61), at(0.6, 0.6)},
                        std::string("after pans at ") + zoom);
            session.play("click highlighter");
            wander(view);
            expectScreenIsWholeRepaint(view, std::string("the outline moved after pans at ") + zoom);
        }
        session.play("key F");
        const ColorImage& scene = *view.image();
        const double radius = std::min(scene.width, scene.height) / 3 * view.scale();
        const ui::Point centre = view.imageToWindow(scene.width / 2.0, scene.height / 2.0);
        std::vector<ui::Point> ring;
        for (int step = 0; step <= 48; ++step) {
            const double angle = step * 2 * 3.14159265358979 / 48;
            ring.push_back({centre.x + static_cast<int>(radius * std::cos(angle)),
                            centre.y + static_cast<int>(radius * std::sin(angle))});
        }
        stroke(view, ring);
        session.play("click fill");
        click(view, {centre.x - 15, centre.y - 15});
        // A generation repaints the pixels whose labels it changed; at rest, nothing.
        session.play("click segment\nwait rest");
        expectScreenIsWholeRepaint(view, "after Segment's generations");
        session.play("click hard-brush");
        stroke(view, {at(0.5, 0.5), at(0.55, 0.52)});
        wander(view);
        expectScreenIsWholeRepaint(view, "after a hard brush stroke on the segmentation");
        session.play("click soft-brush");
        stroke(view, {at(0.35, 0.5), at(0.62, 0.5)});
        session.play("wait rest");
        expectScreenIsWholeRepaint(view, "after the generations of a soft brush stroke");
        // A new background composes the whole image, which no generation repaints any more.
        session.play("select display 1");
        expectScreenIsWholeRepaint(view, "after the display changed");
        // The highlighter's press after Segment clears the fill all over the image.
        session.play("click highlighter");
        session.play("click zoom");
        click(view, at(0.5, 0.5));
        session.play("click highlighter");
        marksAndStrokes("zoomed in, after Segment");
    });
}

// A zoom step repaints the whole view in one paint, which goes straight into the toolkit's
// image; a pan moves it. At every scale from fitted to the largest and back, and in pans fitted and
// at 100 %, the screen shows what the view drew and what a whole repaint shows, and the bars where
// the view is.
TEST_F(DesktopRepaintTest, ZoomStepsAtEveryScaleAndPansShowWhatTheViewDrew) {
    openDialog(1500, 1100, [](DialogSession& session) {
        const ImageView& view = session.dialog().view();
        ASSERT_TRUE(view.atFit());
        const ui::Rect area = view.viewRect();
        const ui::Point centre{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
        const auto panAt = [&](const std::string& zoom) {
            session.play("click hand");
            panAndCheck(view, {centre, {centre.x - 40, centre.y + 30}, {centre.x + 25, centre.y - 35}},
                        "after pans " + zoom);
            session.play("click zoom");
        };
        panAt("fitted");
        session.play("click zoom");
        const auto scaleName = [&] { return std::to_string(view.scale() * 100) + " %"; };
        for (int step = 0; step < ImageView::kZoomLevels && !view.isAtMaxZoom(); ++step) {
            click(view, centre);
            expectScreenIsWholeRepaint(view, "zoomed in to " + scaleName());
            if (!view.atFit() && view.zoomIndex() == ImageView::kActualSizeIndex)
                panAt("at 100 %");
        }
        // Out again at the corner, where the thumbs meet the ends of their bars.
        while (!view.atFit()) {
            click(view, {area.left + 4, area.top + 4}, 3);
            expectScreenIsWholeRepaint(view, "zoomed out to " + scaleName());
        }
    });
}

}  // namespace
}  // namespace velmora

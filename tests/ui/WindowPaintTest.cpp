#include "UiTestSupport.h"

#include "platform/gdi/Fill.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QWidget>

#include <vector>

namespace velmora::ui::test {
namespace {

constexpr gdi::ColorRef kRed = gdi::rgb(255, 0, 0);
constexpr gdi::ColorRef kBlue = gdi::rgb(0, 0, 255);

const gdi::Brush background{kBlue};

// Fills its top half red when it paints, counts erases and paints, and scrolls as told.
class Canvas : public Window {
public:
    int paints = 0;
    std::vector<Size> sizes;
    std::vector<std::pair<unsigned, unsigned>> scrolls;

    void onPaint() {
        ++paints;
        PaintDC dc(*this);
        const Rect client = getClientRect();
        gdi::fillRect(*dc.context(), {0, 0, client.right, client.bottom / 2}, gdi::Brush{kRed});
    }
    void onSize(unsigned, int cx, int cy) { sizes.push_back({cx, cy}); }
    void onHScroll(unsigned code, unsigned position, Window* bar) {
        scrolls.emplace_back(code, position);
        EXPECT_EQ(bar, nullptr) << "the window's own bar";
        if (code == SB_LINERIGHT)
            setScrollPos(SB_HORZ, getScrollPos(SB_HORZ) + 1);
    }

    VELMORA_DECLARE_MESSAGE_MAP()
};

VELMORA_MESSAGE_MAP(Canvas, Window, wmPaint<&Canvas::onPaint>(), wmSize<&Canvas::onSize>(),
                    wmHScroll<&Canvas::onHScroll>())

// Counts erases, which go to the window's class brush.
class ErasingCanvas : public Canvas {
public:
    int erases = 0;
    bool onEraseBkgnd(gdi::DeviceContext*) {
        ++erases;
        return defaultProc() != 0;
    }
    VELMORA_DECLARE_MESSAGE_MAP()
};

VELMORA_MESSAGE_MAP(ErasingCanvas, Canvas, wmEraseBkgnd<&ErasingCanvas::onEraseBkgnd>())

class WindowPaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        startGui();
        ASSERT_TRUE(top.create({}, WS_POPUP | WS_VISIBLE, {0, 0, 300, 200}, nullptr, 305));
        ASSERT_TRUE(canvas.createEx(WS_EX_CLIENTEDGE, WindowClass{nullptr, &background}, {}, WS_CHILD | WS_VISIBLE,
                                    {10, 10, 210, 110}, &top, 0));
        ASSERT_TRUE(runUntil([&] { return canvas.paints > 0; }));
    }

    QColor pixel(Point client) {
        const QImage image = topLevelWidget(top)->grab().toImage();
        return image.pixelColor(windowPoint(canvas, client));
    }

    Window top;
    ErasingCanvas canvas;
};

TEST_F(WindowPaintTest, AWindowPaintsThroughItsContextAndShowsThePixels) {
    EXPECT_EQ(canvas.getClientRect(), (Rect{0, 0, 196, 96})) << "a client edge takes two pixels at each side";
    EXPECT_EQ(canvas.erases, 1) << "the first paint erases";
    EXPECT_EQ(pixel({5, 5}), QColor(255, 0, 0));
    EXPECT_EQ(pixel({5, 90}), QColor(0, 0, 255)) << "the class brush erased the rest";
}

TEST_F(WindowPaintTest, UpdateWindowPaintsAtOnceAndEraseOnlyWhenAsked) {
    const int paints = canvas.paints;
    const int erases = canvas.erases;
    canvas.updateWindow();
    EXPECT_EQ(canvas.paints, paints) << "nothing was invalid";
    canvas.invalidate(false);
    canvas.updateWindow();
    EXPECT_EQ(canvas.paints, paints + 1);
    EXPECT_EQ(canvas.erases, erases);
    canvas.invalidate(true);
    canvas.updateWindow();
    EXPECT_EQ(canvas.paints, paints + 2);
    EXPECT_EQ(canvas.erases, erases + 1);
}

TEST_F(WindowPaintTest, SizeMessagesArriveBeforeTheMoveReturns) {
    canvas.sizes.clear();
    canvas.moveWindow(0, 0, 104, 54);
    canvas.moveWindow(20, 20, 104, 54);
    const std::vector<Size> expected{{100, 50}};
    EXPECT_EQ(canvas.sizes, expected) << "one size message, none for a move alone";
}

TEST_F(WindowPaintTest, ScrollBarsTakeTheirPlaceFromTheClientAreaAndReportTheUsersActions) {
    const int bar = getSystemMetrics(SM_CYHSCROLL);
    canvas.sizes.clear();
    ScrollInfo info;
    info.mask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.max = 199;
    info.page = 50;
    info.pos = 190;
    EXPECT_EQ(canvas.setScrollInfo(SB_HORZ, info), 150) << "the position stays where a page still fits";
    const std::vector<Size> shrunk{{196, 96 - bar}};
    EXPECT_EQ(canvas.sizes, shrunk);
    EXPECT_EQ(canvas.getClientRect(), (Rect{0, 0, 196, 96 - bar}));

    canvas.setScrollPos(SB_HORZ, 10);
    QScrollBar* widget = topLevelWidget(top)->findChild<QScrollBar*>();
    ASSERT_NE(widget, nullptr);
    widget->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    widget->triggerAction(QAbstractSlider::SliderPageStepAdd);
    const std::vector<std::pair<unsigned, unsigned>> reported{{SB_LINERIGHT, 10}, {SB_PAGERIGHT, 11}};
    EXPECT_EQ(canvas.scrolls, reported);
    EXPECT_EQ(canvas.getScrollPos(SB_HORZ), 11) << "only the handler moves the thumb";
    EXPECT_EQ(widget->value(), 11);

    info.mask = SIF_RANGE | SIF_PAGE;
    info.max = 0;
    info.page = 0;
    canvas.setScrollInfo(SB_HORZ, info);
    EXPECT_EQ(canvas.getClientRect(), (Rect{0, 0, 196, 96}));
}

}  // namespace
}  // namespace velmora::ui::test

#include "view/ImageView.h"

#include "image/PixelLayout.h"
#include "platform/gdi/Blit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"

#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

class CountingListener : public ViewListener {
public:
    void invoke(std::intptr_t a, std::intptr_t b, std::intptr_t c) override { calls.push_back({a, b, c}); }
    std::vector<std::array<std::intptr_t, 3>> calls;
};

// A top-level window holding one view whose client area is exactly the size asked for.
class ImageViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::startGui();
        ASSERT_TRUE(m_parent.create(ui::WindowClass{}, ui::WS_POPUP | ui::WS_VISIBLE, {0, 0, 1200, 900}, nullptr));
    }

    void makeImage(std::int32_t width, std::int32_t height) {
        m_image = std::make_unique<ColorImage>();
        m_image->create(width, height, FormatBgr, Depth8, RowOrderTopDown);
        for (std::int32_t y = 0; y < height; ++y)
            for (std::int32_t x = 0; x < width; ++x) {
                m_image->rows[y][3 * x] = static_cast<std::uint8_t>(x * 7);
                m_image->rows[y][3 * x + 1] = static_cast<std::uint8_t>(y * 11);
                m_image->rows[y][3 * x + 2] = 200;
            }
    }

    // The client edge takes two pixels on every side.
    void makeView(std::int32_t clientWidth, std::int32_t clientHeight) {
        ASSERT_TRUE(m_view.create(ui::WS_CHILD | ui::WS_VISIBLE, {10, 10, 14 + clientWidth, 14 + clientHeight},
                                  &m_parent, m_image.get()));
        ASSERT_EQ(ui::width(m_view.getWindowRect()), clientWidth + 4);
        m_view.m_paintListener = &m_paints;
    }

    // Paints whatever is pending and says whether a paint happened.
    bool painted() {
        const std::size_t before = m_paints.calls.size();
        m_view.updateWindow();
        return m_paints.calls.size() > before;
    }

    const std::uint8_t* backPixel(std::int32_t x, std::int32_t y) {
        const gdi::Bitmap* buffer = m_view.backDC()->selectedBitmap();
        return buffer->pictureRow(y) + 3 * x;
    }

    ui::Window m_parent;
    std::unique_ptr<ColorImage> m_image;
    ImageView m_view;
    CountingListener m_paints;
};

TEST_F(ImageViewTest, SmallImageIsCentredAndConvertedThroughTheMargins) {
    makeImage(100, 100);
    makeView(400, 300);
    struct Case {
        ui::Point view;
        std::int32_t x, y;
        bool insideX, insideY;
    };
    for (const Case& c : {Case{{150, 100}, 0, 0, true, true}, Case{{149, 100}, -1, 0, false, true},
                          Case{{250, 100}, 100, 0, true, true}, Case{{251, 201}, 101, 101, false, false},
                          Case{{200, 150}, 50, 50, true, true}}) {
        const ImageView::ImagePoint point = m_view.windowToImage(c.view);
        EXPECT_EQ(point.x, c.x) << c.view.x << "," << c.view.y;
        EXPECT_EQ(point.y, c.y) << c.view.x << "," << c.view.y;
        EXPECT_EQ(point.insideX, c.insideX) << c.view.x;
        EXPECT_EQ(point.insideY, c.insideY) << c.view.y;
    }
    EXPECT_EQ(m_view.imageToWindow(0.5, 0.5), (ui::Point{150, 100}));
    EXPECT_DOUBLE_EQ(m_view.imageLengthToWindow(10), 10.0);
}

// At actual size every view point over the image names its own pixel: no row or column is lost
// to rounding (a cached reciprocal would turn 31 / 48 * 48 into 30).
TEST_F(ImageViewTest, AtActualSizeEveryPixelIsReachedFromItsOwnViewPoint) {
    for (const auto& [width, height] : {std::pair{64, 48}, std::pair{99, 77}, std::pair{301, 203}}) {
        makeImage(width, height);
        makeView(1644, 956);
        m_view.zoomToActualSize();
        ASSERT_EQ(m_view.scale(), 1.0);
        const ui::Point origin = m_view.imageToWindow(0.5, 0.5);
        for (std::int32_t i = 0; i < std::max(width, height); ++i) {
            const ImageView::ImagePoint point =
                m_view.windowToImage({origin.x + std::min(i, width - 1), origin.y + std::min(i, height - 1)});
            ASSERT_EQ(point.x, std::min(i, width - 1)) << width << "x" << height;
            ASSERT_EQ(point.y, std::min(i, height - 1)) << width << "x" << height;
        }
        m_view.destroyWindow();
    }
}

// Scaling by view width + 1 here would name the column left of the one shown, and never the last.
TEST_F(ImageViewTest, ImageAsWideAsTheViewShowsNoBarAndEachColumnConvertsToItself) {
    makeImage(400, 100);
    makeView(400, 300);
    EXPECT_EQ(m_view.viewRect(), (ui::Rect{0, 0, 400, 300})) << "no bar took room";
    EXPECT_EQ(m_view.windowToImage({200, 150}).x, 200);
    const ImageView::ImagePoint last = m_view.windowToImage({399, 150});
    EXPECT_EQ(last.x, 399);
    EXPECT_TRUE(last.insideX);
}

TEST_F(ImageViewTest, LargeImageGetsScrollBarsThatTakeRoomFromTheView) {
    makeImage(1000, 1000);
    makeView(400, 300);
    const std::int32_t bar = ui::getSystemMetrics(ui::SM_CXVSCROLL);
    EXPECT_EQ(m_view.viewRect(), (ui::Rect{0, 0, 400 - bar, 300 - bar}));
    EXPECT_EQ(m_view.visibleWidth(), 400 - bar);
    EXPECT_EQ(m_view.scrollX(), 0);
    EXPECT_TRUE(m_view.isOutsideView(0, 10)) << "the edge counts as outside";
    EXPECT_FALSE(m_view.isOutsideView(1, 1));
    EXPECT_TRUE(m_view.isOutsideView(400 - bar, 10));
}

TEST_F(ImageViewTest, FitScaleIsOneMoreStopBetweenTableLevels) {
    makeImage(1000, 1000);
    makeView(400, 300);
    m_view.computeFit(400, 400);
    EXPECT_EQ(m_view.fitScale(), 0.4);
    EXPECT_EQ(m_view.fitIndex(), 18);
    m_view.zoomToFit();
    struct Step {
        bool zoomIn;
        bool atFit;
        int index;
    };
    // From the fit level in goes to 19, out from 19 back to the fit, out to 18, in to the fit.
    for (const Step& step :
         {Step{true, false, 19}, Step{false, true, 19}, Step{false, false, 18}, Step{true, true, 18}}) {
        m_view.zoomStep(step.zoomIn, 500, 500);
        EXPECT_EQ(m_view.atFit(), step.atFit);
        if (!step.atFit) {
            EXPECT_EQ(m_view.zoomIndex(), step.index);
        }
        EXPECT_EQ(m_view.scale(), step.atFit ? 0.4 : ImageView::zoomLevel(step.index));
    }
}

TEST_F(ImageViewTest, ZoomIsRefusedAtBothEndsAndWhenLittleIsVisible) {
    makeImage(1000, 1000);
    makeView(400, 300);
    m_view.computeFit(400, 300);
    m_view.zoomToActualSize();
    for (int i = 0; i < 40; ++i)
        m_view.zoomStep(true, 500, 500);
    EXPECT_EQ(m_view.zoomIndex(), 30);
    EXPECT_TRUE(m_view.isAtMaxZoom());
    const double centre = m_view.centreX();
    m_view.zoomStep(true, 10, 10);
    EXPECT_EQ(m_view.centreX(), centre) << "a refused step changes nothing";
    for (int i = 0; i < 40; ++i)
        m_view.zoomStep(false, 500, 500);
    EXPECT_EQ(m_view.zoomIndex(), 0);
    EXPECT_TRUE(m_view.isAtMinZoom());

    makeImage(2, 2);
    m_view.setImage(m_image.get());
    m_view.zoomToActualSize();
    EXPECT_TRUE(m_view.isAtMaxZoom()) << "only two image pixels visible";
    m_view.zoomStep(true, 1, 1);
    EXPECT_EQ(m_view.zoomIndex(), ImageView::kActualSizeIndex);
}

TEST_F(ImageViewTest, LineStepsAtScaleTwoMoveTowardTheStartOnly) {
    makeImage(1000, 1000);
    makeView(400, 300);
    m_view.zoomStep(true, 500, 500);
    ASSERT_EQ(m_view.scale(), 2.0);
    const std::int32_t start = m_view.scrollX();
    ASSERT_GT(start, 0);
    m_view.sendMessage(ui::WM_HSCROLL, ui::makeWParam(ui::SB_LINERIGHT, 0), 0);
    EXPECT_EQ(m_view.scrollX(), start);
    m_view.sendMessage(ui::WM_HSCROLL, ui::makeWParam(ui::SB_RIGHT, 0), 0);
    EXPECT_EQ(m_view.scrollX(), start) << "SB_RIGHT moves one line too";
    m_view.sendMessage(ui::WM_HSCROLL, ui::makeWParam(ui::SB_LINELEFT, 0), 0);
    EXPECT_EQ(m_view.scrollX(), start - 1);
    m_view.sendMessage(ui::WM_HSCROLL, ui::makeWParam(ui::SB_PAGELEFT, 0), 0);
    EXPECT_EQ(m_view.scrollX(), start - 11);
    m_view.sendMessage(ui::WM_VSCROLL, ui::makeWParam(ui::SB_THUMBTRACK, 100000), 0);
    EXPECT_EQ(m_view.scrollY(), static_cast<std::int32_t>(1000 - m_view.visibleHeight()));
    EXPECT_DOUBLE_EQ(m_view.centreY(), m_view.visibleHeight() * 0.5 + m_view.scrollY());
}

// A notch scrolls 60 window pixels in whole image pixels, through the scroll bar's path: the
// thumb and the centre follow. Partial deltas add up to notches.
TEST_F(ImageViewTest, TheWheelScrollsWhereABarShowsShiftSideways) {
    struct Wheel {
        Qt::KeyboardModifiers modifiers;
        QPoint angle;  // the toolkit's: positive forward and to the left
        std::int32_t dx, dy;
    };
    struct Case {
        std::string name;
        std::int32_t width, height;
        int zoomIn;  // steps from actual size
        std::vector<Wheel> wheels;
    };
    const std::vector<Case> cases{
        {"actual size",
         1000,
         1000,
         0,
         {{{}, {0, -240}, 0, 120},
          {{}, {0, 120}, 0, -60},
          {Qt::ShiftModifier, {0, -240}, 120, 0},
          {Qt::ShiftModifier, {0, 120}, -60, 0},
          {{}, {-120, 0}, 60, 0},
          {{}, {0, -40}, 0, 0},
          {{}, {0, -40}, 0, 0},
          {{}, {0, -40}, 0, 60}}},
        {"scale 4: a notch is 15 pixels",
         1000,
         1000,
         3,
         {{{}, {0, -120}, 0, 15}, {Qt::ShiftModifier, {0, -120}, 15, 0}, {Qt::ShiftModifier, {0, 120}, -15, 0}}},
        {"no bar across: sideways does nothing",
         300,
         1000,
         0,
         {{Qt::ShiftModifier, {0, -120}, 0, 0}, {{}, {-120, 0}, 0, 0}, {{}, {0, -120}, 0, 60}}},
        {"the ends hold", 1000, 1000, 0, {{{}, {0, 120}, 0, 0}, {{}, {0, -12000}, 0, 1000}, {{}, {0, 12000}, 0, -1000}}},
    };
    for (const Case& c : cases) {
        makeImage(c.width, c.height);
        makeView(400, 300);
        CountingListener wheel;
        m_view.m_wheelListener = &wheel;
        m_view.zoomToActualSize();
        for (int step = 0; step < c.zoomIn; ++step)
            m_view.zoomStep(true, c.width / 2, c.height / 2);
        m_view.pan(-1e6, -1e6);
        QWindow* window = ui::test::toolkitWindow(m_parent);
        for (const Wheel& w : c.wheels) {
            const std::int32_t x = m_view.scrollX();
            const std::int32_t y = m_view.scrollY();
            ui::test::sendWheel(window, ui::test::windowPoint(m_view, {100, 100}), w.angle, w.modifiers);
            const std::int32_t lastY = static_cast<std::int32_t>(c.height - m_view.visibleHeight());
            const std::string what =
                c.name + ", wheel " + std::to_string(w.angle.x()) + "," + std::to_string(w.angle.y());
            EXPECT_EQ(m_view.scrollX() - x, w.dx) << what;
            EXPECT_EQ(m_view.scrollY() - y, std::clamp(w.dy, -y, lastY - y)) << what;
            if (w.dx == 0 && w.dy == 0)
                continue;
            EXPECT_EQ(m_view.getScrollPos(ui::SB_VERT), m_view.scrollY()) << what;
            EXPECT_DOUBLE_EQ(m_view.centreY(), m_view.visibleHeight() * 0.5 + m_view.scrollY()) << what;
            EXPECT_DOUBLE_EQ(m_view.centreX(), m_view.visibleWidth() * 0.5 + m_view.scrollX()) << what;
        }
        for (const auto& call : wheel.calls)
            EXPECT_EQ(call[0], 0) << c.name << ": the listener hears of scrolls";
        m_view.destroyWindow();
    }
}

// Each Ctrl+wheel notch is one step of the zoom sequence (the fit level included), and the image
// pixel under the pointer stays under it, unless the image's edge holds the view (then the view
// is scrolled to that edge).
TEST_F(ImageViewTest, CtrlWheelZoomsOneStepKeepingThePixelUnderThePointer) {
    struct Case {
        std::int32_t width, height;
        bool fromFit;
        ui::Point pointer;
    };
    for (const Case& c :
         {Case{1000, 800, false, {200, 150}}, Case{1000, 800, false, {37, 251}}, Case{1000, 800, true, {5, 5}},
          Case{1601, 1203, true, {371, 19}}, Case{640, 480, false, {390, 280}}}) {
        makeImage(c.width, c.height);
        makeView(400, 300);
        CountingListener wheel;
        m_view.m_wheelListener = &wheel;
        m_view.computeFit(396, 296);
        if (c.fromFit)
            m_view.zoomToFit();
        else
            m_view.zoomToActualSize();
        QWindow* window = ui::test::toolkitWindow(m_parent);
        const std::string where = std::to_string(c.width) + "x" + std::to_string(c.height) + " at " +
                                  std::to_string(c.pointer.x) + "," + std::to_string(c.pointer.y);
        // In to the largest level, then out past the fit.
        for (int notch = 0; notch < 14; ++notch) {
            const bool zoomIn = notch < 8;
            const ImageView::ImagePoint before = m_view.windowToImage(c.pointer);
            const double scale = m_view.scale();
            ui::test::sendWheel(window, ui::test::windowPoint(m_view, c.pointer), {0, zoomIn ? 120 : -120},
                                Qt::ControlModifier);
            EXPECT_TRUE(zoomIn ? m_view.scale() > scale : m_view.scale() < scale) << where << " notch " << notch;
            const ImageView::ImagePoint after = m_view.windowToImage(c.pointer);
            const auto keptOrAtEdge = [](std::int32_t was, std::int32_t now, std::int32_t scroll, std::int32_t size,
                                         double visible) {
                return visible >= size || was == now || scroll == 0 ||
                       scroll == static_cast<std::int32_t>(size - visible);
            };
            EXPECT_TRUE(keptOrAtEdge(before.x, after.x, m_view.scrollX(), c.width, m_view.visibleWidth()))
                << where << " notch " << notch << ": x " << before.x << " became " << after.x;
            EXPECT_TRUE(keptOrAtEdge(before.y, after.y, m_view.scrollY(), c.height, m_view.visibleHeight()))
                << where << " notch " << notch << ": y " << before.y << " became " << after.y;
        }
        EXPECT_EQ(wheel.calls.size(), 14u) << where;
        for (const auto& call : wheel.calls)
            EXPECT_EQ(call[0], 1) << where << ": the listener hears of zooms";
        m_view.destroyWindow();
    }
}

TEST_F(ImageViewTest, PanRepaintsOnlyWhenTheCentreMoves) {
    makeImage(1000, 1000);
    makeView(400, 300);
    m_view.pan(300, 300);
    ASSERT_TRUE(painted());
    EXPECT_FALSE(painted()) << "one paint clears the invalid area";
    m_view.pan(5e-8, -5e-8);
    EXPECT_FALSE(painted());
    m_view.pan(-1e6, 0);
    EXPECT_EQ(m_view.centreX(), 0.0) << "the lower bound is 0";
    EXPECT_TRUE(painted());
}

TEST_F(ImageViewTest, SetImageKeepsThePlaceOnlyForTheSameSize) {
    makeImage(1000, 1000);
    makeView(400, 300);
    m_view.zoomStep(true, 600, 600);
    const std::int32_t scroll = m_view.scrollX();
    ASSERT_GT(scroll, 0);
    ColorImage same;
    same.create(1000, 1000, FormatBgr, Depth8, RowOrderTopDown);
    m_view.setImage(&same);
    EXPECT_EQ(m_view.scrollX(), scroll);
    EXPECT_EQ(m_view.scale(), 2.0);
    ColorImage other;
    other.create(900, 1000, FormatBgr, Depth8, RowOrderTopDown);
    m_view.setImage(&other);
    EXPECT_EQ(m_view.scrollX(), 0);
    EXPECT_EQ(m_view.scrollY(), 0);
}

TEST_F(ImageViewTest, BackBufferHoldsExactPixelsOnGrey) {
    struct Case {
        std::int32_t width, height;
        double scale;
    };
    for (const Case& c : {Case{8, 6, 0.5}, Case{5, 4, 1.0}, Case{4, 3, 3.0}}) {
        makeImage(c.width, c.height);
        if (!m_view.exists())
            makeView(40, 30);
        m_view.setImage(m_image.get());
        m_view.computeFit(static_cast<std::int32_t>(c.width * c.scale), static_cast<std::int32_t>(c.height * c.scale));
        m_view.zoomToFit();
        ASSERT_EQ(m_view.scale(), c.scale);
        m_view.invalidate(false);
        ASSERT_TRUE(painted());
        const auto displayWidth = static_cast<std::int32_t>(c.width * c.scale);
        const auto displayHeight = static_cast<std::int32_t>(c.height * c.scale);
        const std::int32_t left = (40 - displayWidth) / 2;
        const std::int32_t top = (30 - displayHeight) / 2;
        for (std::int32_t y = 0; y < 30; ++y) {
            for (std::int32_t x = 0; x < 40; ++x) {
                const std::uint8_t* pixel = backPixel(x, y);
                const bool onImage = x >= left && x < left + displayWidth && y >= top && y < top + displayHeight;
                if (!onImage) {
                    ASSERT_EQ(pixel[0], 192) << x << "," << y << " at " << c.scale;
                    continue;
                }
                // Destination pixel i samples floor((i + 0.5) * source / destination).
                const auto sx = static_cast<std::int32_t>(std::floor((x - left + 0.5) * c.width / displayWidth));
                const auto sy = static_cast<std::int32_t>(std::floor((y - top + 0.5) * c.height / displayHeight));
                ASSERT_EQ(pixel[0], m_image->rows[sy][3 * sx]) << x << "," << y << " at " << c.scale;
                ASSERT_EQ(pixel[1], m_image->rows[sy][3 * sx + 1]) << x << "," << y << " at " << c.scale;
            }
        }
    }
}

// Pixels that name their own column and row (up to 4096 x 3072, so that none is the margin's grey):
// blue and green the low bytes, red the high nibbles.
void encodeCoordinates(ColorImage& image) {
    for (std::int32_t y = 0; y < image.height; ++y)
        for (std::int32_t x = 0; x < image.width; ++x) {
            std::uint8_t* pixel = image.rows[y] + 3 * x;
            pixel[0] = static_cast<std::uint8_t>(x & 0xFF);
            pixel[1] = static_cast<std::uint8_t>(y & 0xFF);
            pixel[2] = static_cast<std::uint8_t>((x >> 8) | ((y >> 8) << 4));
        }
}

ui::Point decodedCoordinates(const std::uint8_t* pixel) {
    return {pixel[0] | ((pixel[2] & 0x0F) << 8), pixel[1] | ((pixel[2] >> 4) << 8)};
}

bool isMarginGrey(const std::uint8_t* pixel) { return pixel[0] == 192 && pixel[1] == 192 && pixel[2] == 192; }

struct MappingCase {
    const char* name;
    std::int32_t imageWidth, imageHeight;
    std::int32_t viewWidth, viewHeight;
    int zoomIndex;  // kFitted: the fit of fitWidth x fitHeight
    std::int32_t fitWidth = 0, fitHeight = 0;
};

constexpr int kFitted = -1;

// Odd and even margins, with and without scroll bars, reductions, actual size and enlargements,
// table levels and fit scales; the margins named are view size less display size.
const MappingCase kMappingCases[] = {
    {"49 x 49 at 100 %, margins 351 and 251", 49, 49, 400, 300, 21},
    {"49 x 49 at 100 %, margins 352 and 252", 49, 49, 401, 301, 21},
    {"49 x 49 at 200 %, margins 302 and 203", 49, 49, 400, 301, 22},
    {"49 x 49 at 300 %, margins 253 and 153", 49, 49, 400, 300, 23},
    {"49 x 49 at 1600 %, scroll bars", 49, 49, 400, 300, 30},
    {"5 x 4 at 1600 %, margins 3 and 3", 5, 4, 83, 67, 30},
    {"1000 x 700 at 100 %, scroll bars", 1000, 700, 400, 300, 21},
    {"1000 x 700 at 100 %, scroll bars, odd view", 1000, 700, 401, 301, 21},
    {"1000 x 700 at 200 %, scroll bars, odd view", 1000, 700, 401, 301, 22},
    {"1000 x 700 at 300 %, scroll bars", 1000, 700, 400, 300, 23},
    {"1000 x 700 at 66.7 %, scroll bars", 1000, 700, 400, 300, 20},
    {"1000 x 700 at 50 %, scroll bars", 1000, 700, 400, 300, 19},
    {"1000 x 700 at 33.3 %, margins 68 and 67", 1000, 700, 401, 300, 18},
    {"1000 x 700 at 25 %, margins 150 and 125", 1000, 700, 400, 300, 17},
    {"1000 x 700 fitted to the view's width", 1000, 700, 400, 300, kFitted, 400, 300},
    {"1000 x 700 fitted, margins 0 and 21", 1000, 700, 401, 301, kFitted, 401, 301},
    {"1000 x 700 fitted with room, margins 49 and 55", 1000, 700, 400, 300, kFitted, 351, 251},
    {"3000 x 2000 fitted, margins 4 and 36", 3000, 2000, 401, 300, kFitted, 397, 296},
};

// The view's conversions against what its back buffer shows: each view pixel over the image
// converts to the very pixel drawn there, and no other view pixel claims a pixel of the image; a
// shown pixel's top-left converts to the first view pixel showing it, its centre to one showing it.
void expectConversionsMatchTheBackBuffer(const ImageView& view) {
    const gdi::Bitmap& buffer = *view.backDC()->selectedBitmap();
    const std::int32_t width = view.image()->width;
    const std::int32_t height = view.image()->height;
    std::vector<std::int32_t> firstColumn(static_cast<std::size_t>(width), -1);
    std::vector<std::int32_t> firstRow(static_cast<std::size_t>(height), -1);
    ui::Point anyShown{-1, -1};
    const ui::Rect area = view.viewRect();
    for (std::int32_t y = area.top; y < area.bottom; ++y)
        for (std::int32_t x = area.left; x < area.right; ++x) {
            const std::uint8_t* pixel = buffer.pictureRow(y) + 3 * x;
            const ImageView::ImagePoint point = view.windowToImage({x, y});
            if (isMarginGrey(pixel)) {
                ASSERT_FALSE(point.insideX && point.insideY && point.x >= 0 && point.x < width && point.y >= 0 &&
                             point.y < height)
                    << "margin " << x << "," << y << " claims " << point.x << "," << point.y;
                continue;
            }
            const ui::Point shown = decodedCoordinates(pixel);
            ASSERT_EQ((ui::Point{point.x, point.y}), shown) << "at " << x << "," << y;
            ASSERT_TRUE(point.insideX && point.insideY) << "at " << x << "," << y;
            std::int32_t& column = firstColumn[static_cast<std::size_t>(shown.x)];
            column = column < 0 ? x : column;
            std::int32_t& row = firstRow[static_cast<std::size_t>(shown.y)];
            row = row < 0 ? y : row;
            anyShown = shown;
        }
    ASSERT_GE(anyShown.x, 0) << "nothing drawn";
    for (std::int32_t column = 0; column < width; ++column) {
        if (firstColumn[static_cast<std::size_t>(column)] < 0)
            continue;
        EXPECT_EQ(view.imageToWindow(column, anyShown.y).x, firstColumn[static_cast<std::size_t>(column)])
            << "column " << column;
        EXPECT_EQ(view.windowToImage(view.imageToWindow(column + 0.5, anyShown.y + 0.5)).x, column)
            << "column " << column;
    }
    for (std::int32_t row = 0; row < height; ++row) {
        if (firstRow[static_cast<std::size_t>(row)] < 0)
            continue;
        EXPECT_EQ(view.imageToWindow(anyShown.x, row).y, firstRow[static_cast<std::size_t>(row)]) << "row " << row;
        EXPECT_EQ(view.windowToImage(view.imageToWindow(anyShown.x + 0.5, row + 0.5)).y, row) << "row " << row;
    }
}

TEST_F(ImageViewTest, EveryShownPixelConvertsToThePixelPaintedThere) {
    for (const MappingCase& c : kMappingCases) {
        makeImage(c.imageWidth, c.imageHeight);
        encodeCoordinates(*m_image);
        if (m_view.exists())
            m_view.destroyWindow();
        makeView(c.viewWidth, c.viewHeight);
        m_view.resizeBuffer();
        if (c.zoomIndex == kFitted) {
            m_view.computeFit(c.fitWidth, c.fitHeight);
            m_view.zoomToFit();
        } else {
            m_view.zoomToActualSize();
            while (m_view.zoomIndex() != c.zoomIndex)
                m_view.zoomStep(c.zoomIndex > m_view.zoomIndex(), 0, 0);
        }
        for (const double along : {0.0, 0.37, 1.0}) {
            SCOPED_TRACE(testing::Message() << c.name << ", scrolled " << along);
            const auto thumb = [along](std::int32_t size) { return static_cast<int>(along * size); };
            m_view.sendMessage(ui::WM_HSCROLL, ui::makeWParam(ui::SB_THUMBTRACK, thumb(c.imageWidth)), 0);
            m_view.sendMessage(ui::WM_VSCROLL, ui::makeWParam(ui::SB_THUMBTRACK, thumb(c.imageHeight)), 0);
            m_view.invalidate(false);
            ASSERT_TRUE(painted());
            expectConversionsMatchTheBackBuffer(m_view);
            if (HasFatalFailure())
                return;
        }
    }
}

TEST_F(ImageViewTest, TinyDisplaySizesKeepTheConversionsFinite) {
    makeImage(1000, 1000);
    makeView(400, 300);
    for (int i = 0; i < 40; ++i)
        m_view.zoomStep(false, 0, 0);
    ASSERT_EQ(m_view.displayWidth(), 0);
    // The zero-wide image is taken as one pixel, which shows the middle of the image as a one-pixel
    // stretch would: one pixel right of the margin is past its end.
    const ImageView::ImagePoint point = m_view.windowToImage({201, 150});
    EXPECT_FALSE(point.insideX);
    EXPECT_EQ(point.x, 1500);
    EXPECT_EQ(point.y, 500);
    EXPECT_TRUE(std::isfinite(m_view.imageLengthToWindow(5)));
    EXPECT_TRUE(painted());
}

TEST_F(ImageViewTest, MouseMessagesReachTheListenersInViewPixels) {
    makeImage(100, 100);
    makeView(400, 300);
    CountingListener down, move;
    m_view.m_leftDownListener = &down;
    m_view.m_moveListener = &move;
    m_view.sendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, ui::makeLParam(12, 34));
    m_view.sendMessage(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, ui::makeLParam(-5, 40));
    m_view.sendMessage(ui::WM_RBUTTONDOWN, ui::MK_RBUTTON, ui::makeLParam(1, 1));
    ASSERT_EQ(down.calls.size(), 1u);
    EXPECT_EQ(down.calls[0][0], 12);
    EXPECT_EQ(down.calls[0][1], 34);
    ASSERT_EQ(move.calls.size(), 1u);
    EXPECT_EQ(move.calls[0][0], static_cast<std::intptr_t>(ui::MK_LBUTTON));
    EXPECT_EQ(move.calls[0][1], -5);
}

TEST_F(ImageViewTest, CrossingTheViewAreasBorderRepaintsOncePerCrossing) {
    makeImage(1000, 1000);
    makeView(400, 300);
    ASSERT_TRUE(painted());
    QWindow* window = ui::test::toolkitWindow(m_parent);
    ASSERT_NE(window, nullptr);
    struct Move {
        ui::Point to;
        bool repaints;
    };
    // The view area's edge rows and columns count as outside.
    for (const Move& move : {Move{{50, 50}, true}, Move{{60, 70}, false}, Move{{0, 70}, true}, Move{{0, 80}, false},
                             Move{{1, 80}, true}, Move{{200, 10}, false}}) {
        const std::size_t before = m_paints.calls.size();
        QTest::mouseMove(window, ui::test::windowPoint(m_view, move.to));
        ui::test::settle();
        m_view.updateWindow();
        EXPECT_EQ(m_paints.calls.size() - before, move.repaints ? 1u : 0u) << move.to.x << "," << move.to.y;
    }
}

}  // namespace
}  // namespace velmora

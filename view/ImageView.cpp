#include "view/ImageView.h"

#include "platform/gdi/Fill.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Styles.h"

#include <algorithm>

namespace velmora {

namespace {

// Stored as written, not as the fractions they stand for: the scales are part of the behaviour.
constexpr double kZoomTable[ImageView::kZoomLevels] = {
    0.00025, 0.001, 0.0021, 0.003,      0.004, 0.005,      0.007, 0.01,       0.015, 0.02,       0.03,
    0.04,    0.05,  0.0625, 0.08333334, 0.125, 0.16666667, 0.25,  0.33333334, 0.5,   0.66666667, 1,
    2,       3,     4,      5,          6,     7,          8,     12,         16,
};

// What a new back buffer shows until the first paint draws the image.
constexpr gdi::ColorRef kUnpaintedGrey = gdi::rgb(128, 128, 128);

const ui::WindowClass& viewClass() {
    static const ui::WindowClass windowClass{ui::loadSystemCursor(ui::IDC_ARROW), nullptr};
    return windowClass;
}

}  // namespace

VELMORA_MESSAGE_MAP(ImageView, ui::Window, ui::wmPaint<&ImageView::onPaint>(), ui::wmHScroll<&ImageView::onHScroll>(),
                    ui::wmVScroll<&ImageView::onVScroll>(), ui::wmLButtonDown<&ImageView::onLButtonDown>(),
                    ui::wmRButtonDown<&ImageView::onRButtonDown>(), ui::wmLButtonUp<&ImageView::onLButtonUp>(),
                    ui::wmRButtonUp<&ImageView::onRButtonUp>(), ui::wmMouseMove<&ImageView::onMouseMove>(),
                    ui::wmSetCursor<&ImageView::onSetCursor>(), ui::wmSetFocus<&ImageView::onSetFocus>(),
                    ui::wmMouseWheel<&ImageView::onMouseWheel>(), ui::wmMouseHWheel<&ImageView::onMouseHWheel>())

ImageView::ImageView() : m_zoomTable(std::make_unique<double[]>(kZoomLevels)) {
    std::copy(std::begin(kZoomTable), std::end(kZoomTable), m_zoomTable.get());
}

ImageView::~ImageView() {
    releaseBackBuffer();
    destroyWindow();
}

double ImageView::zoomLevel(int index) { return kZoomTable[index]; }

bool ImageView::create(std::uint32_t style, const ui::Rect& rect, ui::Window* parent, ColorImage* image) {
    m_image = image;
    const bool created = createEx(ui::WS_EX_CLIENTEDGE, viewClass(), {}, style, rect, parent, 0);
    if (!created)
        return false;
    publishConversions();
    m_scrollBarSize = ui::getSystemMetrics(ui::SM_CXVSCROLL);
    m_viewRect = getClientRect();
    if (!m_backBitmap && !makeBackBuffer())
        return false;
    gdi::fillRect(*m_backDC, getClientRect(), gdi::Brush{kUnpaintedGrey});
    m_toolCursor = ui::loadSystemCursor(ui::IDC_ARROW);
    m_outsideCursor = m_toolCursor;
    m_scale = m_zoomTable[m_zoomIndex];
    setSteps();
    relayout();
    return created;
}

// The back buffer is a 24-bit section as large as the client area (at least one pixel, so that a
// view squeezed to nothing still has one), lent to the window as the buffer its paints draw on.
bool ImageView::makeBackBuffer() {
    if (!m_backDC)
        m_backDC = gdi::createCompatibleDC(nullptr);
    if (!m_backDC)
        return false;
    const ui::Rect client = getClientRect();
    gdi::BitmapInfo info{};
    info.bmiHeader.biWidth = std::max(1, ui::width(client));
    info.bmiHeader.biHeight = -std::max(1, ui::height(client));
    info.bmiHeader.biBitCount = 24;
    m_backBitmap = gdi::createDIBSection(m_backDC.get(), info, gdi::DIB_RGB_COLORS, nullptr);
    if (!m_backBitmap)
        return false;
    m_previousBitmap = gdi::selectObject(*m_backDC, m_backBitmap.get());
    lendPaintBuffer(m_backBitmap.get());
    return true;
}

void ImageView::releaseBackBuffer() {
    lendPaintBuffer(nullptr);
    if (m_backDC && m_backBitmap)
        gdi::selectObject(*m_backDC, m_previousBitmap);
    m_backBitmap.reset();
}

void ImageView::resizeBuffer() {
    if (!exists())
        return;
    removeScrollBars();
    m_viewRect = getClientRect();
    releaseBackBuffer();
    makeBackBuffer();
    relayout();
}

void ImageView::setSteps() {
    m_lineStep = m_lineStepPixels / m_scale;
    m_pageStep = m_pageStepPixels / m_scale;
}

}  // namespace velmora

#pragma once

#include "image/ColorImage.h"
#include "image/ViewListener.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Region.h"
#include "platform/ui/Window.h"

#include <cstdint>
#include <memory>

namespace velmora {

// Shows one image at a zoom level of a fixed table, or at a fit scale, through a back buffer;
// scroll bars when the zoomed image is larger than the window, a grey margin when it is smaller.
// Converts between view pixels and image pixels and forwards mouse events and paints to the
// listeners its owner installs; it knows nothing of tools.
class ImageView : public ui::Window {
public:
    static constexpr int kZoomLevels = 31;
    static constexpr int kActualSizeIndex = 21;

    // Result of windowToImage: the image point and whether the view point lies over the image.
    struct ImagePoint {
        std::int32_t x = 0;
        std::int32_t y = 0;
        bool insideX = true;
        bool insideY = true;
    };

    ImageView();
    ~ImageView() override;

    virtual bool create(std::uint32_t style, const ui::Rect& rect, ui::Window* parent, ColorImage* image);

    void setImage(ColorImage* image);
    void resizeBuffer();
    void relayout();

    ImagePoint windowToImage(ui::Point point) const;
    ui::Point imageToWindow(double x, double y) const;
    double imageLengthToWindow(double length) const;
    bool isOutsideView(std::int32_t x, std::int32_t y) const;

    void setToolCursor(const ui::Cursor* cursor) { m_toolCursor = cursor; }
    // The cursor over the image; null hides the pointer.
    const ui::Cursor* toolCursor() const { return m_toolCursor; }
    void zoomStep(bool zoomIn, std::int32_t x, std::int32_t y);
    // One zoom step that keeps the image pixel under the view point in place, told to the wheel
    // listener as the wheel's zoom is. False when the step was refused.
    bool zoomStepAt(bool zoomIn, ui::Point point);
    bool isAtMaxZoom() const;
    bool isAtMinZoom() const;
    void computeFit(std::int32_t width, std::int32_t height);
    void zoomToFit();
    void zoomToActualSize();
    // Where the scale lets the image move by whole view pixels (always at 100 %), a pan moves the
    // back buffer's pixels and the screen's and repaints only the strips it uncovers; what the
    // paint listener drew over the image moves with them.
    void pan(double dx, double dy);
    // Repaints only the view pixels that show image pixels left..right, top..bottom (inclusive).
    void invalidateImageRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

    // The zoom and the image point in the middle of the view, to be put back as they were.
    struct Zoom {
        double scale = 1.0;
        std::int32_t zoomIndex = kActualSizeIndex;
        double fitScale = 1.0;
        std::int32_t fitIndex = -2;
        bool atFit = false;
        double centreX = 0.0;
        double centreY = 0.0;
    };
    Zoom zoom() const { return {m_scale, m_zoomIndex, m_fitScale, m_fitIndex, m_atFit, m_centreX, m_centreY}; }
    void setZoom(const Zoom& zoom);

    // Where one axis of the image is drawn: `size` view pixels from `origin` show `sourceSize`
    // image pixels from `source`, stretched by nearest neighbour. Painting and both conversions
    // read it, so that the pixel under the pointer is the pixel painted.
    struct AxisPlacement {
        std::int32_t origin = 0;
        std::int32_t size = 0;
        std::int32_t source = 0;
        std::int32_t sourceSize = 0;
    };

    // Listener slots; not owned, null tells nobody.
    ViewListener* m_leftDownListener = nullptr;
    ViewListener* m_rightDownListener = nullptr;
    ViewListener* m_leftUpListener = nullptr;
    ViewListener* m_rightUpListener = nullptr;
    ViewListener* m_moveListener = nullptr;
    ViewListener* m_paintListener = nullptr;
    ViewListener* m_hScrollListener = nullptr;
    ViewListener* m_vScrollListener = nullptr;
    // After the wheel scrolled or zoomed the view: 1 for a zoom, 0 for a scroll.
    ViewListener* m_wheelListener = nullptr;

    // Read-only views of the state, for the owner and for inspection.
    double scale() const { return m_scale; }
    int zoomIndex() const { return m_zoomIndex; }
    bool atFit() const { return m_atFit; }
    double fitScale() const { return m_fitScale; }
    int fitIndex() const { return m_fitIndex; }
    const ui::Rect& viewRect() const { return m_viewRect; }
    std::int32_t scrollX() const { return m_scrollX; }
    std::int32_t scrollY() const { return m_scrollY; }
    double centreX() const { return m_centreX; }
    double centreY() const { return m_centreY; }
    std::int32_t displayWidth() const { return m_displayWidth; }
    std::int32_t displayHeight() const { return m_displayHeight; }
    double visibleWidth() const { return m_visibleWidth; }
    double visibleHeight() const { return m_visibleHeight; }
    gdi::DeviceContext* backDC() const { return m_backDC.get(); }
    ColorImage* image() const { return m_image; }
    static double zoomLevel(int index);

    VELMORA_DECLARE_MESSAGE_MAP()

private:
    void onPaint();
    void onHScroll(unsigned code, unsigned position, ui::Window* scrollBar);
    void onVScroll(unsigned code, unsigned position, ui::Window* scrollBar);
    void onLButtonDown(unsigned flags, ui::Point point);
    void onRButtonDown(unsigned flags, ui::Point point);
    void onLButtonUp(unsigned flags, ui::Point point);
    void onRButtonUp(unsigned flags, ui::Point point);
    void onMouseMove(unsigned flags, ui::Point point);
    bool onSetCursor(ui::Window* window, unsigned hitTest, unsigned mouseMessage);
    void onSetFocus(ui::Window* other);
    bool onMouseWheel(unsigned flags, int delta, ui::Point screenPoint);
    bool onMouseHWheel(unsigned flags, int delta, ui::Point screenPoint);

    bool makeBackBuffer();
    void releaseBackBuffer();
    void removeScrollBar(int bar);
    void removeScrollBars();
    void setSteps();
    std::int32_t viewWidth() const { return m_viewRect.right - m_viewRect.left; }
    std::int32_t viewHeight() const { return m_viewRect.bottom - m_viewRect.top; }
    AxisPlacement placementX() const;
    AxisPlacement placementY() const;
    gdi::Region marginAround(const AxisPlacement& across, const AxisPlacement& down) const;
    // The scroll position along an axis where the image does not fit, `centre` in the middle.
    static std::int32_t scrollPositionFor(double centre, double visible, std::int32_t imageSize);
    // A new centre shown by moving what is shown; false, with nothing changed, where that would
    // not give the pixels a repaint gives.
    bool scrollToCentre();
    void scroll(int bar, unsigned code, unsigned position, ui::Window* scrollBar);
    void forwardPoint(ViewListener* listener, ui::Point point);
    bool wheelScroll(int bar, int steps);
    bool wheelZoom(bool zoomIn, ui::Point point);
    void afterWheel(bool zoomed);
    void publishState();
    void publishConversions();

    ui::Rect m_viewRect;
    std::int32_t m_scrollBarSize = 0;
    std::int32_t m_scrollX = 0;
    std::int32_t m_scrollY = 0;
    double m_centreX = 0.0;
    double m_centreY = 0.0;
    std::int32_t m_imageWidth = 0;
    std::int32_t m_imageHeight = 0;
    std::int32_t m_displayWidth = 0;
    std::int32_t m_displayHeight = 0;
    std::int32_t m_lineStepPixels = 1;
    std::int32_t m_pageStepPixels = 20;
    double m_panEpsilon = 1e-7;
    std::unique_ptr<double[]> m_zoomTable;
    std::int32_t m_zoomCount = kZoomLevels;
    double m_scale = 1.0;
    std::int32_t m_zoomIndex = kActualSizeIndex;
    double m_fitScale = 1.0;
    std::int32_t m_fitIndex = -2;
    bool m_atFit = false;
    double m_lineStep = 1.0;
    double m_pageStep = 20.0;
    double m_visibleWidth = 0.0;
    double m_visibleHeight = 0.0;
    ColorImage* m_image = nullptr;
    std::unique_ptr<gdi::DeviceContext> m_backDC;
    std::unique_ptr<gdi::Bitmap> m_backBitmap;
    gdi::Bitmap* m_previousBitmap = nullptr;
    const ui::Cursor* m_toolCursor = nullptr;
    const ui::Cursor* m_outsideCursor = nullptr;
    bool m_cursorOutside = true;
    double m_marginX = 0.0;
    double m_marginY = 0.0;
    // Wheel deltas short of a notch, of the vertical and the horizontal wheel.
    int m_wheelRemainder[2] = {0, 0};
};

}  // namespace velmora

#pragma once

#include "dialog/OverlayTint.h"
#include "image/ColorImage.h"
#include "image/Raster.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/Rect.h"

#include <cstdint>

namespace velmora {

// The display options of the preview and the pixels they produce. Colour images hold blue, green,
// red bytes; the mark map and the label raster one byte per pixel; all of one width and height.
// Opens as the dialog does: green highlight, blue fill, adaptive background, both overlays shown,
// label 1 the object.
class PreviewComposer {
public:
    static constexpr double kDefaultBlendWeight = 0.75;

    // The weight of the image pixel in every blend, in [0, 1].
    explicit PreviewComposer(double blendWeight = kDefaultBlendWeight);

    void setHighlightColor(gdi::ColorRef color);
    void setFillColor(gdi::ColorRef color);
    void setSolidBackground(gdi::ColorRef color);
    // The image at half contrast lifted by 128, crossed by darker diagonal lines 15 pixels apart.
    void setAdaptiveBackground() { m_adaptiveBackground = true; }
    void setShowHighlight(bool shown) { m_showHighlight = shown; }
    void setShowFill(bool shown) { m_showFill = shown; }
    // Swaps which of the two labels is shown as the object.
    void invertMask();

    double blendWeight() const { return m_blendWeight; }
    const Tint& highlightTint() const { return m_highlight.tint; }
    const Tint& fillTint() const { return m_fill.tint; }
    const Tint& backgroundTint() const { return m_backgroundTint; }
    bool adaptiveBackground() const { return m_adaptiveBackground; }
    bool showHighlight() const { return m_showHighlight; }
    bool showFill() const { return m_showFill; }
    std::uint8_t objectLabel() const { return m_objectLabel; }

    // Every pixel: the source with the shown marks blended in.
    void composeMarked(const ColorImage& source, const Raster& marks, ColorImage& marked) const;
    // The pixels of `area` alone (clipped to the image), as the whole composition makes them.
    void composeMarked(const ColorImage& source, const Raster& marks, ColorImage& marked, const gdi::Rect& area) const;
    // Every pixel: object pixels as in the marked image, the others on the background, marks
    // blended in on both.
    void composeExtracted(const ColorImage& source, const Raster& marks, const Raster& labels,
                          ColorImage& extracted) const;
    // The pixels of `area` alone (clipped to the image), as the whole composition makes them.
    void composeExtracted(const ColorImage& source, const Raster& marks, const Raster& labels, ColorImage& extracted,
                          const gdi::Rect& area) const;
    // The one pixel (column, row) of the extracted image as composeExtracted makes it, with the
    // given label in place of the label raster's.
    void updateExtractedPixel(const ColorImage& source, const Raster& marks, std::int32_t row, std::int32_t column,
                              std::uint8_t label, ColorImage& extracted) const;
    // The one pixel (column, row) of the image on show: the source blended with the highlight
    // tint, whether highlight is shown or not (a new highlight dab shows it).
    void highlightPixel(const ColorImage& source, std::int32_t row, std::int32_t column, ColorImage& shown) const;

private:
    struct Overlay {
        Overlay(gdi::ColorRef color, double blendWeight);

        Tint tint;
        BlendTable blend;
    };

    // The overlay of a mark that is on show; null for none.
    const Overlay* shownOverlay(std::uint8_t mark) const;
    void extractedPixel(const std::uint8_t* source, std::uint8_t mark, std::uint8_t label, int latticeOffset,
                        std::uint8_t* out) const;

    double m_blendWeight;
    Overlay m_highlight;
    Overlay m_fill;
    Tint m_backgroundTint;
    bool m_adaptiveBackground = true;
    bool m_showHighlight = true;
    bool m_showFill = true;
    std::uint8_t m_objectLabel = 1;
    std::uint8_t m_otherLabel = 0;
};

}  // namespace velmora

#include "dialog/PreviewComposer.h"

#include "image/RowBands.h"
#include "segment/Marks.h"

#include <cstddef>
#include <cstdlib>
#include <utility>

namespace velmora {

namespace {

constexpr int kLatticeSpacing = 15;
constexpr int kAdaptiveLift = 128;

// 0 on the diagonal lines of the adaptive background, the lift elsewhere.
int latticeOffset(std::int32_t x, std::int32_t y) {
    return (x + y) % kLatticeSpacing == 0 || std::abs(y - x) % kLatticeSpacing == 0 ? 0 : kAdaptiveLift;
}

void copyPixel(const std::uint8_t* in, std::uint8_t* out) {
    out[0] = in[0];
    out[1] = in[1];
    out[2] = in[2];
}

// `row(y, left, width)` for every row of the area clipped to the image, in bands of rows.
template <typename RowWork>
void forEachAreaRow(const Raster& image, const gdi::Rect& area, RowWork row) {
    const gdi::Rect clipped = gdi::intersection(area, {0, 0, image.width, image.height});
    if (clipped.isEmpty())
        return;
    const std::int32_t width = clipped.right - clipped.left;
    forEachRowBand(width, clipped.bottom - clipped.top, [&](std::int32_t first, std::int32_t end) {
        for (std::int32_t y = clipped.top + first; y < clipped.top + end; ++y)
            row(y, clipped.left, width);
    });
}

}  // namespace

PreviewComposer::Overlay::Overlay(gdi::ColorRef color, double blendWeight)
    : tint(scaleColor(color, 1 - blendWeight)), blend(blendWeight, tint) {}

PreviewComposer::PreviewComposer(double blendWeight)
    : m_blendWeight(blendWeight),
      m_highlight(gdi::rgb(0, 255, 0), blendWeight),
      m_fill(gdi::rgb(0, 0, 255), blendWeight) {}

void PreviewComposer::setHighlightColor(gdi::ColorRef color) { m_highlight = Overlay(color, m_blendWeight); }

void PreviewComposer::setFillColor(gdi::ColorRef color) { m_fill = Overlay(color, m_blendWeight); }

void PreviewComposer::setSolidBackground(gdi::ColorRef color) {
    m_adaptiveBackground = false;
    m_backgroundTint = scaleColor(color, m_blendWeight);
}

void PreviewComposer::invertMask() { std::swap(m_objectLabel, m_otherLabel); }

const PreviewComposer::Overlay* PreviewComposer::shownOverlay(std::uint8_t mark) const {
    if (mark == MarkHighlight && m_showHighlight)
        return &m_highlight;
    if (mark == MarkFill && m_showFill)
        return &m_fill;
    return nullptr;
}

void PreviewComposer::extractedPixel(const std::uint8_t* source, std::uint8_t mark, std::uint8_t label, int offset,
                                     std::uint8_t* out) const {
    const Overlay* overlay = shownOverlay(mark);
    if (label == m_objectLabel) {
        if (overlay)
            overlay->blend.apply(source, out);
        else
            copyPixel(source, out);
    } else if (m_adaptiveBackground) {
        const std::uint8_t lifted[3] = {static_cast<std::uint8_t>((source[0] >> 1) + offset),
                                        static_cast<std::uint8_t>((source[1] >> 1) + offset),
                                        static_cast<std::uint8_t>((source[2] >> 1) + offset)};
        if (overlay)
            overlay->blend.apply(lifted, out);
        else
            copyPixel(lifted, out);
    } else {
        // The sum wraps within the byte, as the pixel stores it.
        const Tint tint = overlay ? overlay->tint : Tint{};
        out[0] = static_cast<std::uint8_t>(m_backgroundTint.blue + tint.blue);
        out[1] = static_cast<std::uint8_t>(m_backgroundTint.green + tint.green);
        out[2] = static_cast<std::uint8_t>(m_backgroundTint.red + tint.red);
    }
}

void PreviewComposer::composeMarked(const ColorImage& source, const Raster& marks, ColorImage& marked) const {
    composeMarked(source, marks, marked, {0, 0, marked.width, marked.height});
}

void PreviewComposer::composeMarked(const ColorImage& source, const Raster& marks, ColorImage& marked,
                                    const gdi::Rect& area) const {
    forEachAreaRow(marked, area, [&](std::int32_t y, std::int32_t left, std::int32_t width) {
        const std::uint8_t* in = source.rows[y] + static_cast<std::size_t>(left) * 3;
        const std::uint8_t* mark = marks.rows[y] + left;
        std::uint8_t* out = marked.rows[y] + static_cast<std::size_t>(left) * 3;
        for (std::int32_t x = 0; x < width; ++x, in += 3, out += 3) {
            if (const Overlay* overlay = shownOverlay(mark[x]))
                overlay->blend.apply(in, out);
            else
                copyPixel(in, out);
        }
    });
}

void PreviewComposer::composeExtracted(const ColorImage& source, const Raster& marks, const Raster& labels,
                                       ColorImage& extracted) const {
    composeExtracted(source, marks, labels, extracted, {0, 0, extracted.width, extracted.height});
}

void PreviewComposer::composeExtracted(const ColorImage& source, const Raster& marks, const Raster& labels,
                                       ColorImage& extracted, const gdi::Rect& area) const {
    forEachAreaRow(extracted, area, [&](std::int32_t y, std::int32_t left, std::int32_t width) {
        const std::uint8_t* in = source.rows[y] + static_cast<std::size_t>(left) * 3;
        const std::uint8_t* mark = marks.rows[y] + left;
        const std::uint8_t* label = labels.rows[y] + left;
        std::uint8_t* out = extracted.rows[y] + static_cast<std::size_t>(left) * 3;
        // Phases of x + y and x - y along the row, in place of a division per pixel.
        int sumPhase = (left + y) % kLatticeSpacing;
        int differencePhase = ((left - y) % kLatticeSpacing + kLatticeSpacing) % kLatticeSpacing;
        for (std::int32_t x = 0; x < width; ++x, in += 3, out += 3) {
            const int offset = sumPhase == 0 || differencePhase == 0 ? 0 : kAdaptiveLift;
            extractedPixel(in, mark[x], label[x], offset, out);
            if (++sumPhase == kLatticeSpacing)
                sumPhase = 0;
            if (++differencePhase == kLatticeSpacing)
                differencePhase = 0;
        }
    });
}

void PreviewComposer::updateExtractedPixel(const ColorImage& source, const Raster& marks, std::int32_t row,
                                           std::int32_t column, std::uint8_t label, ColorImage& extracted) const {
    const std::size_t at = static_cast<std::size_t>(column) * 3;
    extractedPixel(source.rows[row] + at, marks.rows[row][column], label, latticeOffset(column, row),
                   extracted.rows[row] + at);
}

void PreviewComposer::highlightPixel(const ColorImage& source, std::int32_t row, std::int32_t column,
                                     ColorImage& shown) const {
    const std::size_t at = static_cast<std::size_t>(column) * 3;
    blendPixel(source.rows[row] + at, m_blendWeight, m_highlight.tint, shown.rows[row] + at);
}

}  // namespace velmora

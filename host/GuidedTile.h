#pragma once

#include "host/SoftEdge.h"
#include "platform/gdi/Rect.h"

#include <cstdint>
#include <vector>

namespace velmora::host {

// The guided filter of the mask with the image as guide, for the pixels of one tile, from the
// tile and a margin around it only. Every window's sums are exact integers and its coefficients
// are rounded to fixed point before they are summed again, so a pixel's alpha does not depend on
// the tile it is computed in. One object per thread: it keeps its scratch sums between tiles.
class GuidedTile {
public:
    GuidedTile(const SoftEdgePixels& image, const std::uint8_t* mask, const std::uint8_t* band, int radius);

    // Writes the alpha of the tile's band pixels into `alpha` (the whole image's, row-major).
    void run(const gdi::Rect& tile, std::uint8_t* alpha);

private:
    void sumImage(const gdi::Rect& region);
    void sumCoefficients(const gdi::Rect& windows);
    std::int64_t imageBox(int channel, std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom) const;
    std::int64_t coefficientBox(int channel, std::int32_t left, std::int32_t top, std::int32_t right,
                                std::int32_t bottom) const;
    bool inBand(std::int32_t x, std::int32_t y) const;

    SoftEdgePixels m_image;
    const std::uint8_t* m_mask;
    const std::uint8_t* m_band;
    int m_bandRadius;
    int m_windowRadius;
    // Summed-area tables over the current tile's margin: of the mask, the colours, their
    // products and the colours times the mask; then of the windows' fixed-point coefficients.
    gdi::Rect m_region;
    gdi::Rect m_windows;
    std::vector<std::int64_t> m_imageSums;
    std::vector<std::int64_t> m_coefficientSums;
};

}  // namespace velmora::host

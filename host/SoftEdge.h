#pragma once

#include "host/DocumentImage.h"
#include "pluginapi/FilterRecord.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora::host {

// The pixels a matte is computed from: rows of `pixelBytes` bytes a pixel (3 or 4), whose first
// three bytes are the colour (any fixed order; a fourth byte is ignored).
struct SoftEdgePixels {
    const std::uint8_t* pixels = nullptr;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::size_t rowBytes = 0;
    int pixelBytes = 3;
};

// The band radius: how far from the mask's outline, in pixels, the matte may differ from the mask.
inline constexpr int kLeastSoftEdgeRadius = 1;
inline constexpr int kMostSoftEdgeRadius = 64;
inline constexpr int kDefaultSoftEdgeRadius = 24;

// A soft edge for a black-and-white mask (one byte a pixel, row-major, 0 background, anything
// else object): the alpha of every pixel within `radius` of the mask's outline, where `band` is
// given only inside it too (nonzero: the band the user painted over the outline), from a guided
// filter of the mask with the image as its guide; 255 and 0 elsewhere, as the mask says. Where the
// image shows no edge that the mask follows (a flat image among them) the mask stays as it is.
// The work is over tiles along the outline only, on up to `threads` threads (0: the processors
// there are, at most 8); the result is the same for any number of threads. `radius` is clamped
// to kLeastSoftEdgeRadius..kMostSoftEdgeRadius. The mask and the band hold width x height bytes.
std::vector<std::uint8_t> softEdgeMatte(const SoftEdgePixels& image, const std::vector<std::uint8_t>& mask, int radius,
                                        const std::uint8_t* band = nullptr, unsigned threads = 0);

// The filter's mask is background on the outermost pixels of its area whatever the image shows
// there (the engine's frame), a line along the area's edge wherever the object touches it. This
// copy of the mask (one byte a pixel, rows of `width`) gives them the label of their neighbour
// inside instead, so that the soft edge decides there from the image; an area less than three
// pixels wide or high is left as it is.
std::vector<std::uint8_t> maskWithoutFrame(const std::vector<std::uint8_t>& mask, std::int32_t width,
                                           const pluginapi::Rect16& area);

// The soft edge of a filter's mask, as maskOf gives it, from the document's pixels: the mask
// without its frame, softened inside `area` (the filtered area) only.
std::vector<std::uint8_t> softEdgeMatte(const DocumentImage& document, const std::vector<std::uint8_t>& mask,
                                        const pluginapi::Rect16& area, int radius = kDefaultSoftEdgeRadius);

}  // namespace velmora::host

#include "Region.h"

#include <algorithm>
#include <utility>

namespace velmora::gdi {

Region::Region(const Rect& rect) {
    if (!rect.isEmpty())
        m_rects.push_back(rect);
}

bool Region::contains(std::int32_t x, std::int32_t y) const {
    return std::any_of(m_rects.begin(), m_rects.end(), [&](const Rect& rect) { return rect.contains(x, y); });
}

void Region::subtract(const Rect& hole) {
    std::vector<Rect> kept;
    kept.reserve(m_rects.size() + 3);
    auto keep = [&kept](const Rect& piece) {
        if (!piece.isEmpty())
            kept.push_back(piece);
    };
    for (const Rect& rect : m_rects) {
        const Rect cut = intersection(rect, hole);
        if (cut.isEmpty()) {
            kept.push_back(rect);
            continue;
        }
        // Full-width bands above and below the hole, then what is left of it in the rows it spans.
        keep({rect.left, rect.top, rect.right, cut.top});
        keep({rect.left, cut.bottom, rect.right, rect.bottom});
        keep({rect.left, cut.top, cut.left, cut.bottom});
        keep({cut.right, cut.top, rect.right, cut.bottom});
    }
    m_rects = std::move(kept);
}

int Region::complexity() const {
    return m_rects.empty() ? NULLREGION : m_rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

Region createRectRgn(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    return Region({left, top, right, bottom});
}

int combineRgn(Region& destination, const Region& first, const Region& second, int mode) {
    if (mode != RGN_DIFF)
        return RGN_ERROR;
    Region result = first;
    for (const Rect& hole : second.rects())
        result.subtract(hole);
    destination = std::move(result);
    return destination.complexity();
}

}  // namespace velmora::gdi

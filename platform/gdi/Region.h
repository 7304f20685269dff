#pragma once

#include "Rect.h"

#include <vector>

namespace velmora::gdi {

// What region operations report about their result.
inline constexpr int RGN_ERROR = 0;
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
inline constexpr int COMPLEXREGION = 3;

inline constexpr int RGN_DIFF = 4;

// An area held as disjoint, non-empty rectangles.
class Region {
public:
    Region() = default;
    explicit Region(const Rect& rect);

    const std::vector<Rect>& rects() const { return m_rects; }
    bool contains(std::int32_t x, std::int32_t y) const;

    void subtract(const Rect& hole);

    // NULLREGION, SIMPLEREGION, or COMPLEXREGION when it is held as more than one rectangle.
    int complexity() const;

private:
    std::vector<Rect> m_rects;
};

// Empty when right <= left or bottom <= top.
Region createRectRgn(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

// destination = first minus second (RGN_DIFF, the only mode); destination may be either operand.
// Returns the result's complexity, or RGN_ERROR for another mode, leaving destination unchanged.
int combineRgn(Region& destination, const Region& first, const Region& second, int mode);

}  // namespace velmora::gdi

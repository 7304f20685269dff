#pragma once

#include <cstdint>

namespace velmora::gdi {

// The nearest-neighbour arithmetic of a stretch along one axis, `sourceExtent` source pixels drawn
// onto `extent` destination pixels (both positive), offsets counted from the rectangles' starts.
// Exact in integers, and defined past either end of the rectangle as if it went on, so that a
// caller can map points beside the drawn area the same way.

namespace detail {

inline std::int64_t floorDivide(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t quotient = numerator / denominator;
    return quotient - (numerator % denominator != 0 && numerator < 0 ? 1 : 0);
}

}  // namespace detail

// The source offset that destination offset i shows: floor((i + 0.5) * sourceExtent / extent).
// Split at whole multiples of the extent, so that no product overflows for any 32-bit i.
inline std::int64_t stretchSample(std::int64_t i, std::int32_t sourceExtent, std::int32_t extent) {
    const std::int64_t whole = detail::floorDivide(i, extent);
    const std::int64_t rest = i - whole * extent;
    return whole * sourceExtent + (2 * rest + 1) * sourceExtent / (2 * std::int64_t{extent});
}

// The first destination offset whose sample is source offset s or later: the start of the run of
// destination pixels that show s (empty when s is skipped by a reduction).
inline std::int64_t stretchFirstShowing(std::int64_t s, std::int32_t sourceExtent, std::int32_t extent) {
    const std::int64_t whole = detail::floorDivide(s, sourceExtent);
    const std::int64_t rest = s - whole * sourceExtent;
    // Within one period, the least i with (2i + 1) * sourceExtent >= 2 * rest * extent.
    return whole * extent - detail::floorDivide(sourceExtent - 2 * rest * extent, 2 * std::int64_t{sourceExtent});
}

}  // namespace velmora::gdi

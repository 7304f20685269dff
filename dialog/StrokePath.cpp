#include "StrokePath.h"

#include <cmath>

namespace velmora {

namespace {

constexpr double kSamePointTolerance = 0x1p-52;
constexpr double kZeroLengthTolerance = 0x1p-23;

DabPoint truncated(StrokeVector p) { return {static_cast<int>(p.x), static_cast<int>(p.y)}; }

}  // namespace

StrokeVector normalize(double x, double y) {
    const double length = std::sqrt(x * x + y * y);
    if (length >= -kZeroLengthTolerance && length <= kZeroLengthTolerance)
        return {};
    return {x / length, y / length};
}

StrokeSegment strokeTo(DabPoint last, double x, double y, double step) {
    StrokeSegment segment{{}, last};
    const double lx = last.x;
    const double ly = last.y;
    if (std::fabs(lx - x) <= kSamePointTolerance && std::fabs(ly - y) <= kSamePointTolerance)
        return segment;
    const StrokeVector u = normalize(x - lx, y - ly);
    const StrokeVector s{u.x * step, u.y * step};
    // NOTE: keep this order of terms and the comparison with d * d below: on diagonal paths a
    // rearranged sum can change the number of dabs by one at the last step.
    const double d = std::sqrt((ly - y) * (ly - y) + (lx - x) * (lx - x));
    if (d < step)
        return segment;
    StrokeVector p{lx + s.x, ly + s.y};
    do {
        segment.dabs.push_back(truncated(p));
        p = {p.x + s.x, p.y + s.y};
    } while ((lx - p.x) * (lx - p.x) + (ly - p.y) * (ly - p.y) < d * d);
    // NOTE: p - s, not the stored dab: on some moves of whole length the two truncate apart.
    segment.last = truncated({p.x - s.x, p.y - s.y});
    return segment;
}

}  // namespace velmora

#pragma once

#include <vector>

namespace velmora {

struct StrokeVector {
    double x = 0;
    double y = 0;
};

// An image column and row.
struct DabPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const DabPoint&, const DabPoint&) = default;
};

// The dabs of one pointer movement during a stroke, and the stroke's last point afterwards.
struct StrokeSegment {
    std::vector<DabPoint> dabs;
    DabPoint last;
};

// The unit vector of (x, y), or (0, 0) for a length within 2^-23.
StrokeVector normalize(double x, double y);

// The dabs from last towards the pointer at (x, y), one per step of path, each truncated towards
// zero: at distances step, 2 step, ... from last, closer than the pointer (rounding along the path
// can add one at the pointer's own distance), always at least one. The new last point is the final
// dab's, taken back from the point after it, so on rare moves it truncates one pixel nearer to last
// than that dab did. A movement shorter than step paints nothing and keeps last, so that small
// movements add up. step must exceed 2^-23 (the dialog's is 1).
StrokeSegment strokeTo(DabPoint last, double x, double y, double step);

}  // namespace velmora

#pragma once

#include "bench/screen/XProbe.h"

#include <vector>

namespace velmora::bench {

// How far a painted stroke trails a fast pointer, in screen pixels along the stroke and in the
// milliseconds the screen takes to reach each point the pointer passed.
struct StrokeTrail {
    std::vector<double> pixels;
    std::vector<double> milliseconds;
};

// The pointer sweeps the one-pixel-high `row` from `fromX` to `toX` with the left button down, a
// step of `stepPixels` every millisecond as a 1 kHz device reports, while the probe reads the row
// back in between. The painted part ends where the row is not yet as it is once the screen has
// caught up; the stroke there is `reach` screen pixels ahead of the pointer that painted it.
StrokeTrail measureStrokeTrail(XProbe& probe, const ScreenRect& row, int fromX, int toX, int stepPixels,
                               int reach);

}  // namespace velmora::bench

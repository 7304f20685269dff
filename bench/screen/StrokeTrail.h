#pragma once

#include "bench/screen/XProbe.h"

#include <vector>

namespace velmora::bench {

// How long the press takes to show the stroke moving, and from then on how far the painted stroke
// trails a fast pointer, in screen pixels along the stroke and in the milliseconds the screen
// takes to reach each point the pointer passed.
struct StrokeTrail {
    double firstPaint = 0;
    std::vector<double> pixels;
    std::vector<double> milliseconds;
};

// The pointer sweeps the one-pixel-high `row` from `fromX` to `toX` with the left button down, a
// step of `stepPixels` every millisecond as a 1 kHz device reports, while the probe reads the row
// back in between. The painted part ends where the row is not yet as it is once the screen has
// caught up; the stroke there is `reach` screen pixels ahead of the pointer that painted it. The
// trail counts from the first read that shows the stroke painted past its start.
StrokeTrail measureStrokeTrail(XProbe& probe, const ScreenRect& row, int fromX, int toX, int stepPixels, int reach);

}  // namespace velmora::bench

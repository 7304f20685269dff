#pragma once

#include "image/HeapRaster.h"

namespace velmora {

// The engine's per-pixel maps.
class Grid : public HeapRaster {
public:
    // Copies the source's whole block when both grids have the same width and height; the caller
    // keeps format and depth equal.
    void copyCells(const Grid& source);
};

}  // namespace velmora

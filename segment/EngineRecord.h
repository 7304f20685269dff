#pragma once

#include "segment/CellList.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace velmora {

class ColorImage;
class Raster;

// Inclusive working rectangle, in (column, row) terms.
struct CellBox {
    std::int32_t left = std::numeric_limits<std::int32_t>::max();
    std::int32_t top = std::numeric_limits<std::int32_t>::max();
    std::int32_t right = std::numeric_limits<std::int32_t>::min();
    std::int32_t bottom = std::numeric_limits<std::int32_t>::min();
};

// The engine's values beside its maps, with the cells queued for the next generation in order.
struct EngineValues {
    std::int32_t width = 1;
    std::int32_t height = 1;
    ColorImage* image = nullptr;
    Raster* labels = nullptr;
    CellBox box;
    std::int32_t fillIndex = 0;
    std::int32_t pendingCount = 0;
    bool smoothing = false;
    std::vector<CellIndex> queue;
};

// One block of cells as the engine held it: its classes and queued marks, its labels, and its
// strengths and side counts when they were in the maps.
struct EngineBlock {
    std::uint32_t block = 0;
    std::vector<std::uint8_t> bytes;
};

// What the engine held at one time over some of its blocks, or over all of them (whole), which
// then also fixes the geometry.
struct EngineRecord {
    bool started = false;
    bool whole = false;
    EngineValues values;
    std::vector<EngineBlock> blocks;

    std::size_t bytes() const;
    // Adds the blocks of `later` that this record does not hold: a record of the time just after.
    void merge(EngineRecord&& later);
};

}  // namespace velmora

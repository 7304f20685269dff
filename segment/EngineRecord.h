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

// One block of cells as the maps held it, by its index: classes and queued marks, labels, and
// strengths and side counts when the block was in the maps.
struct EngineCells {
    std::uint32_t index = 0;
    std::vector<std::uint8_t> bytes;
};

// What the engine held at one time over some of its cells, or over all of them (whole), which
// then also fixes the geometry. A stroke's record holds short runs of cells (pieces); a whole
// record holds every block as the maps had it, and pieces from before it became whole.
struct EngineRecord {
    bool started = false;
    bool whole = false;
    EngineValues values;
    std::vector<EngineCells> blocks;
    // The pieces' indices, and their bytes in slots of one size, in the same order: no allocation
    // of its own for each piece a dab meets.
    std::vector<std::uint32_t> pieces;
    std::vector<std::uint8_t> pieceBytes;

    std::size_t bytes() const;
    // Adds the blocks of `later` that this record does not hold: a record of the time just after.
    void merge(EngineRecord&& later);
};

}  // namespace velmora

#pragma once

#include "segment/CellList.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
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

// One block of cells as the maps held it, by its index: classes, labels, and queued marks,
// strengths and side counts when the block was in the maps.
struct EngineCells {
    std::uint32_t index = 0;
    std::vector<std::uint8_t> bytes;
};

// Bytes in slots of one size, in chunks that never move: adding a slot neither copies nor clears
// the slots before it, as one array would at each doubling while a dab adds dozens. Every call
// passes the same slot size.
class SlotChunks {
public:
    static constexpr std::size_t kSlotsPerChunk = 32;

    std::size_t size() const { return m_count; }
    std::size_t bytes(std::size_t slotBytes) const { return m_count * slotBytes; }
    // The new last slot, its bytes unset.
    std::uint8_t* add(std::size_t slotBytes) {
        if (m_count % kSlotsPerChunk == 0)
            m_chunks.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(kSlotsPerChunk * slotBytes));
        return slotAt(m_count++, slotBytes);
    }
    const std::uint8_t* slot(std::size_t index, std::size_t slotBytes) const { return slotAt(index, slotBytes); }

private:
    std::uint8_t* slotAt(std::size_t index, std::size_t slotBytes) const {
        return m_chunks[index / kSlotsPerChunk].get() + index % kSlotsPerChunk * slotBytes;
    }

    std::vector<std::unique_ptr<std::uint8_t[]>> m_chunks;
    std::size_t m_count = 0;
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
    SlotChunks pieceBytes;

    std::size_t bytes() const;
    // Adds the blocks of `later` that this record does not hold: a record of the time just after.
    void merge(EngineRecord&& later);
};

}  // namespace velmora

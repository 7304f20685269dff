#pragma once

#include "image/Raster.h"
#include "platform/gdi/Rect.h"
#include "segment/RecordedFlags.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora {

// Square tiles of one raster as they were at some time.
struct ImageRecord {
    struct Tile {
        std::uint32_t index = 0;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Tile> tiles;
    // The raster was then a composition of others that the record's owner keeps: its tiles keep no
    // bytes, and the owner composes them again where the journal would put the bytes back.
    bool composed = false;

    std::size_t bytes() const;
    // Adds the tiles of `later` that this record does not hold: a record of the time just after.
    // A composed record drops their bytes (a tile it does not hold was then as it is at `later`'s
    // start); a record that keeps bytes takes only a record that keeps bytes.
    void merge(ImageRecord&& later);
};

// Copy-on-write of one raster for undo: before a pixel changes, the first time in a record, the
// tile that holds it is saved into the record. The raster's geometry stays as attached; its rows
// may be reallocated.
class ImageJournal {
public:
    static constexpr std::int32_t kTileSize = 64;

    void attach(Raster* image);
    void recordInto(ImageRecord* record);

    void touch(std::int32_t row, std::int32_t column) {
        if (m_record == nullptr)
            return;
        const std::size_t tile =
            static_cast<std::size_t>(row / kTileSize) * m_tilesAcross + static_cast<std::size_t>(column / kTileSize);
        if (!m_recorded.holds(tile))
            recordTile(tile);
    }
    // Every tile that meets the inclusive rectangle, clipped to the raster.
    void touchRect(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right);
    void touchAll();

    // The tiles the record holds as they are now, their bytes kept unless `composed`.
    ImageRecord capture(const ImageRecord& record, bool composed = false) const;
    // Puts back the tiles of a record that keeps bytes.
    void restore(const ImageRecord& record);
    // After a write over the whole raster: the tiles of the current record that hold what they
    // held when recorded leave it, to be recorded again when they first change. A composed record
    // has no bytes to compare and keeps every tile.
    void forgetUnchanged();
    // `work(area)` for the pixels of each tile the record holds (right and bottom exclusive), for
    // the owner of a composed record; one area, the whole raster, for a record of every tile (a
    // write over the whole raster), which one pass over bands of rows composes faster; none when
    // the raster's geometry changed.
    template <typename AreaWork>
    void forEachTileArea(const ImageRecord& record, AreaWork work) const {
        if (!attachedAsIs())
            return;
        if (record.tiles.size() == m_tilesAcross * m_tilesDown) {
            work(gdi::Rect{0, 0, m_width, m_height});
            return;
        }
        for (const ImageRecord::Tile& tile : record.tiles)
            work(tileArea(tile.index));
    }

private:
    void recordTile(std::size_t tile);
    void saveTile(std::size_t tile, std::vector<std::uint8_t>& out) const;
    void loadTile(std::size_t tile, const std::vector<std::uint8_t>& bytes);
    bool attachedAsIs() const;
    gdi::Rect tileArea(std::uint32_t tile) const;

    Raster* m_image = nullptr;
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
    std::size_t m_pixelBytes = 0;
    std::size_t m_tilesAcross = 0;
    std::size_t m_tilesDown = 0;
    ImageRecord* m_record = nullptr;
    RecordedFlags m_recorded;
};

}  // namespace velmora

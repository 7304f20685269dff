#include "dialog/ImageJournal.h"

#include <algorithm>
#include <unordered_set>

namespace velmora {

std::size_t ImageRecord::bytes() const {
    std::size_t total = 0;
    for (const Tile& tile : tiles)
        total += tile.bytes.size() + sizeof(Tile);
    return total;
}

void ImageRecord::merge(ImageRecord&& later) {
    std::unordered_set<std::uint32_t> held;
    for (const Tile& tile : tiles)
        held.insert(tile.index);
    for (Tile& tile : later.tiles) {
        if (held.contains(tile.index))
            continue;
        if (composed)
            tile.bytes = {};
        tiles.push_back(std::move(tile));
    }
    later.tiles.clear();
}

void ImageJournal::attach(Raster* image) {
    recordInto(nullptr);
    m_image = image;
    const bool usable = image != nullptr && image->valid;
    m_width = usable ? image->width : 0;
    m_height = usable ? image->height : 0;
    m_pixelBytes = usable ? image->pixelSize() : 0;
    m_tilesAcross = static_cast<std::size_t>((m_width + kTileSize - 1) / kTileSize);
    m_tilesDown = static_cast<std::size_t>((m_height + kTileSize - 1) / kTileSize);
    m_recorded.assign(m_tilesAcross * m_tilesDown, false);
}

// A raster whose geometry changed since it was attached is left alone.
bool ImageJournal::attachedAsIs() const {
    return m_image != nullptr && m_image->valid && m_image->width == m_width && m_image->height == m_height &&
           m_image->pixelSize() == m_pixelBytes;
}

void ImageJournal::recordInto(ImageRecord* record) {
    m_recorded.forgetAll();
    // A raster without pixels has nothing to record.
    m_record = m_recorded.empty() ? nullptr : record;
    if (m_record != nullptr)
        for (const ImageRecord::Tile& tile : record->tiles)
            m_recorded.hold(tile.index);
}

void ImageJournal::touchRect(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right) {
    if (m_record == nullptr)
        return;
    top = std::max(top, 0);
    left = std::max(left, 0);
    bottom = std::min(bottom, m_height - 1);
    right = std::min(right, m_width - 1);
    for (std::int32_t row = top - top % kTileSize; row <= bottom; row += kTileSize)
        for (std::int32_t column = left - left % kTileSize; column <= right; column += kTileSize)
            touch(row, column);
}

void ImageJournal::touchAll() { touchRect(0, 0, m_height - 1, m_width - 1); }

void ImageJournal::recordTile(std::size_t tile) {
    if (!attachedAsIs())
        return;
    m_recorded.hold(tile);
    ImageRecord::Tile& saved = m_record->tiles.emplace_back();
    saved.index = static_cast<std::uint32_t>(tile);
    if (!m_record->composed)
        saveTile(tile, saved.bytes);
}

gdi::Rect ImageJournal::tileArea(std::uint32_t tile) const {
    const auto top = static_cast<std::int32_t>(tile / m_tilesAcross) * kTileSize;
    const auto left = static_cast<std::int32_t>(tile % m_tilesAcross) * kTileSize;
    return {left, top, std::min(left + kTileSize, m_width), std::min(top + kTileSize, m_height)};
}

void ImageJournal::saveTile(std::size_t tile, std::vector<std::uint8_t>& out) const {
    const auto top = static_cast<std::int32_t>(tile / m_tilesAcross) * kTileSize;
    const auto left = static_cast<std::size_t>(tile % m_tilesAcross) * kTileSize;
    const std::int32_t bottom = std::min(top + kTileSize, m_height);
    const std::size_t span = (std::min(left + kTileSize, static_cast<std::size_t>(m_width)) - left) * m_pixelBytes;
    // Appended row by row rather than resized and overwritten: a new tile's bytes are not cleared first.
    out.clear();
    out.reserve(span * static_cast<std::size_t>(bottom - top));
    for (std::int32_t row = top; row < bottom; ++row) {
        const std::uint8_t* from = m_image->rows[row] + left * m_pixelBytes;
        out.insert(out.end(), from, from + span);
    }
}

void ImageJournal::loadTile(std::size_t tile, const std::vector<std::uint8_t>& bytes) {
    const auto top = static_cast<std::int32_t>(tile / m_tilesAcross) * kTileSize;
    const auto left = static_cast<std::size_t>(tile % m_tilesAcross) * kTileSize;
    const std::int32_t bottom = std::min(top + kTileSize, m_height);
    const std::size_t span = bytes.size() / static_cast<std::size_t>(bottom - top);
    const std::uint8_t* at = bytes.data();
    for (std::int32_t row = top; row < bottom; ++row, at += span)
        std::copy_n(at, span, m_image->rows[row] + left * m_pixelBytes);
}

ImageRecord ImageJournal::capture(const ImageRecord& record, bool composed) const {
    ImageRecord now;
    now.composed = composed;
    if (!attachedAsIs())
        return now;
    now.tiles.resize(record.tiles.size());
    for (std::size_t i = 0; i < record.tiles.size(); ++i) {
        now.tiles[i].index = record.tiles[i].index;
        if (!composed)
            saveTile(record.tiles[i].index, now.tiles[i].bytes);
    }
    return now;
}

void ImageJournal::restore(const ImageRecord& record) {
    if (record.composed || !attachedAsIs())
        return;
    for (const ImageRecord::Tile& tile : record.tiles)
        loadTile(tile.index, tile.bytes);
}

void ImageJournal::forgetUnchanged() {
    if (m_record == nullptr || m_record->composed || !attachedAsIs())
        return;
    std::vector<std::uint8_t> now;
    std::erase_if(m_record->tiles, [&](const ImageRecord::Tile& tile) {
        saveTile(tile.index, now);
        if (now != tile.bytes)
            return false;
        m_recorded.forget(tile.index);
        return true;
    });
}

}  // namespace velmora

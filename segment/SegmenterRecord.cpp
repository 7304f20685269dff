// Undo records: copies of runs of cells, taken before a run first changes, or of every block.

#include "segment/Segmenter.h"

#include "segment/SegmenterCells.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace velmora {

namespace {

constexpr std::uint8_t kBlockReady = 1;
constexpr std::uint8_t kBlockLabels = 2;
// Class words' bytes of a run of whole tile rows.
constexpr std::size_t classBytes(std::size_t count) {
    return (count >> cells::kTileColumnShift) * cells::kClassWordBytes;
}
// A piece's slot: flags, its class words, then per cell its label, queued mark, strength and side counts.
constexpr std::size_t kPieceSlot =
    1 + classBytes(64) + 64 * (1 + sizeof(std::uint8_t) + sizeof(double) + sizeof(std::uint16_t));

}  // namespace

std::size_t EngineRecord::bytes() const {
    std::size_t total = values.queue.size() * sizeof(CellIndex);
    for (const EngineCells& block : blocks)
        total += block.bytes.size() + sizeof(EngineCells);
    return total + pieces.size() * sizeof(std::uint32_t) + pieceBytes.bytes(kPieceSlot);
}

// A whole record holds every cell already, maybe of another geometry than the later one's; the
// pieces of this record are older than anything of the later one and so are put back last.
void EngineRecord::merge(EngineRecord&& later) {
    if (!started) {
        *this = std::move(later);
        return;
    }
    if (!whole) {
        const std::unordered_set<std::uint32_t> held(pieces.begin(), pieces.end());
        for (std::size_t i = 0; i < later.pieces.size(); ++i) {
            if (held.contains(later.pieces[i]))
                continue;
            pieces.push_back(later.pieces[i]);
            std::copy_n(later.pieceBytes.slot(i, kPieceSlot), kPieceSlot, pieceBytes.add(kPieceSlot));
        }
        whole = later.whole;
        blocks = std::move(later.blocks);
    }
    later = EngineRecord();
}

void Segmenter::recordInto(EngineRecord* record) {
    m_recorded.forgetAll();
    m_record = record;
    if (record == nullptr)
        return;
    if (!record->started) {
        record->started = true;
        record->values = values();
    }
    if (record->whole)
        m_recorded.holdAll();
    else
        for (const std::uint32_t piece : record->pieces)
            m_recorded.hold(piece);
}

void Segmenter::recordPiece(std::size_t piece) {
    m_recorded.hold(piece);
    m_record->pieces.push_back(static_cast<std::uint32_t>(piece));
    savePiece(piece, m_record->pieceBytes.add(kPieceSlot));
}

void Segmenter::recordAllBlocks() {
    for (std::size_t block = 0; block < blockCount(); ++block) {
        EngineCells& saved = m_record->blocks.emplace_back();
        saved.index = static_cast<std::uint32_t>(block);
        saveBlock(block, saved.bytes);
    }
    m_record->whole = true;
    m_recorded.holdAll();
}

EngineValues Segmenter::values() const {
    EngineValues values;
    values.width = m_width;
    values.height = m_height;
    values.image = m_image;
    values.labels = m_labels;
    values.box = m_box;
    values.fillIndex = m_fillIndex;
    values.pendingCount = m_pendingCount;
    values.smoothing = m_smoothing;
    const CellList& fill = m_cellLists[m_fillIndex];
    values.queue.assign(fill.begin(), fill.begin() + m_fillCount);
    return values;
}

// The runs within image rows of the `count` cells from map index `begin`, whole rows of a tile;
// the tile's cells outside the image make none.
template <typename RunAction>
void Segmenter::forEachImageRun(std::size_t begin, std::size_t count, RunAction action) const {
    for (std::size_t index = begin; index < begin + count; index += cells::kTileColumns) {
        const CellPos cell = cellAt(index);
        if (cell.row < m_height && cell.column < m_width)
            action(cell, static_cast<std::size_t>(std::min(cells::kTileColumns, m_width - cell.column)));
    }
}

// The label raster's bytes of those cells, as runs.
template <typename RunAction>
void Segmenter::forEachLabelRun(std::size_t begin, std::size_t count, RunAction action) const {
    forEachImageRun(begin, count,
                    [&](CellPos cell, std::size_t length) { action(m_labels->rows[cell.row] + cell.column, length); });
}

std::size_t Segmenter::labelCount(std::size_t begin, std::size_t count) const {
    std::size_t total = 0;
    forEachImageRun(begin, count, [&](CellPos, std::size_t length) { total += length; });
    return total;
}

void Segmenter::saveBlock(std::size_t block, std::vector<std::uint8_t>& out) const {
    const std::size_t begin = block << kBlockShift;
    const std::size_t count = kBlockCells;
    const bool ready = m_ready[block] != 0;
    const bool labels = labelsMatch();
    out.resize(1 + classBytes(count) + (labels ? labelCount(begin, count) : 0) +
               (ready ? count * (sizeof(std::uint8_t) + sizeof(double) + sizeof(std::uint16_t)) : 0));
    std::uint8_t* at = out.data();
    *at++ = static_cast<std::uint8_t>((ready ? kBlockReady : 0) | (labels ? kBlockLabels : 0));
    at = saveClassesAndLabels(begin, count, labels, at);
    if (ready)
        saveMapValues(begin, count, at);
}

void Segmenter::loadBlock(std::size_t block, const std::vector<std::uint8_t>& bytes) {
    const std::size_t begin = block << kBlockShift;
    const std::size_t count = kBlockCells;
    const std::uint8_t* at = bytes.data();
    const std::uint8_t flags = *at++;
    at = loadClassesAndLabels(begin, count, flags, at);
    m_ready[block] = (flags & kBlockReady) != 0 ? 1 : 0;
    if (m_ready[block] != 0)
        loadMapValues(begin, count, at);
}

// The class words of `count` cells from `begin` and, when `labels`, their labels; returns what follows.
std::uint8_t* Segmenter::saveClassesAndLabels(std::size_t begin, std::size_t count, bool labels,
                                              std::uint8_t* at) const {
    at = std::copy_n(m_classes.block() + classBytes(begin), classBytes(count), at);
    if (labels)
        forEachLabelRun(begin, count,
                        [&](std::uint8_t* run, std::size_t length) { at = std::copy_n(run, length, at); });
    return at;
}

// The queued marks, strengths and side counts of `count` cells from `begin`, in a tile in the maps.
void Segmenter::saveMapValues(std::size_t begin, std::size_t count, std::uint8_t* at) const {
    at = std::copy_n(m_queued.block() + begin, count, at);
    std::memcpy(at, strengths() + begin, count * sizeof(double));
    at += count * sizeof(double);
    std::memcpy(at, counts() + begin, count * sizeof(std::uint16_t));
}

void Segmenter::loadMapValues(std::size_t begin, std::size_t count, const std::uint8_t* at) {
    std::copy_n(at, count, m_queued.block() + begin);
    at += count;
    std::memcpy(strengths() + begin, at, count * sizeof(double));
    at += count * sizeof(double);
    std::memcpy(counts() + begin, at, count * sizeof(std::uint16_t));
}

// The class words of `count` cells from `begin` and, when they were kept, their labels, as saved;
// returns what follows them. Labels kept for another raster are skipped.
const std::uint8_t* Segmenter::loadClassesAndLabels(std::size_t begin, std::size_t count, std::uint8_t flags,
                                                    const std::uint8_t* at) {
    std::copy_n(at, classBytes(count), m_classes.block() + classBytes(begin));
    at += classBytes(count);
    if ((flags & kBlockLabels) == 0)
        return at;
    if (!labelsMatch())
        return at + labelCount(begin, count);
    forEachLabelRun(begin, count, [&](std::uint8_t* run, std::size_t length) {
        std::copy_n(at, length, run);
        at += length;
    });
    return at;
}

// A piece lies in one block, which is filled in first: its values then come from the maps alone.
void Segmenter::savePiece(std::size_t piece, std::uint8_t* at) const {
    static_assert(kPieceSlot == 1 + classBytes(kPieceCells) +
                                    kPieceCells * (1 + sizeof(std::uint8_t) + sizeof(double) + sizeof(std::uint16_t)));
    const std::size_t begin = piece << kPieceShift;
    const std::size_t count = kPieceCells;
    ensureBlock(begin);
    const bool labels = labelsMatch();
    *at++ = labels ? kBlockLabels : 0;
    at = saveClassesAndLabels(begin, count, labels, at);
    saveMapValues(begin, count, at);
}

void Segmenter::loadPiece(std::size_t piece, const std::uint8_t* at) {
    const std::size_t begin = piece << kPieceShift;
    const std::size_t count = kPieceCells;
    ensureBlock(begin);
    const std::uint8_t flags = *at++;
    at = loadClassesAndLabels(begin, count, flags, at);
    loadMapValues(begin, count, at);
}

EngineRecord Segmenter::capture(const EngineRecord& record) const {
    EngineRecord now;
    now.started = true;
    now.whole = record.whole;
    now.values = values();
    if (record.whole) {
        for (std::size_t block = 0; block < blockCount(); ++block) {
            EngineCells& saved = now.blocks.emplace_back();
            saved.index = static_cast<std::uint32_t>(block);
            saveBlock(block, saved.bytes);
        }
        return now;
    }
    now.pieces = record.pieces;
    for (const std::uint32_t piece : now.pieces)
        savePiece(piece, now.pieceBytes.add(kPieceSlot));
    return now;
}

void Segmenter::restore(const EngineRecord& record) {
    recordInto(nullptr);
    const EngineValues& values = record.values;
    if (values.width != m_width || values.height != m_height) {
        sizeMaps(values.width, values.height);
        sizeCellLists();
    }
    m_image = values.image;
    m_labels = values.labels;
    m_box = values.box;
    m_fillIndex = values.fillIndex;
    m_pendingCount = values.pendingCount;
    m_smoothing = values.smoothing;
    std::copy(values.queue.begin(), values.queue.end(), m_cellLists[m_fillIndex].begin());
    m_fillCount = static_cast<std::int32_t>(values.queue.size());
    for (const EngineCells& block : record.blocks)
        loadBlock(block.index, block.bytes);
    for (std::size_t i = 0; i < record.pieces.size(); ++i)
        loadPiece(record.pieces[i], record.pieceBytes.slot(i, kPieceSlot));
}

}  // namespace velmora

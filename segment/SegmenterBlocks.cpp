#include "segment/Segmenter.h"

#include "segment/SegmenterCells.h"

#include "image/PixelLayout.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace velmora {

namespace {

// What a cell of this class adds to its neighbours' packed side counts; arithmetic rather than a
// table look-up, so that the loops over a row vectorise.
inline std::uint16_t classCount(std::uint8_t cellClass) {
    return static_cast<std::uint16_t>((cellClass == cells::ClassObject ? 1 : 0) |
                                      (cellClass == cells::ClassBackground ? 0x100 : 0));
}

}  // namespace

// Strengths and side counts of a tile as its cells' classes give them: counts of seeded neighbours
// by sign, the frame and cells outside the image counting nothing. Every seeded cell went from
// strength 0 to +-1 once, and additions commute, so these are what per-seed updates give. The
// queued marks are left; the tile's cells outside the image take the classes' values too (class 0
// there), so that the whole tile is defined.
void Segmenter::fillBlockValues(std::size_t block) const {
    const std::size_t tileRow = block / m_tilesAcross;
    const auto top = static_cast<std::int32_t>(tileRow << cells::kTileRowShift);
    const auto left = static_cast<std::int32_t>((block - tileRow * m_tilesAcross) << cells::kTileColumnShift);
    const cells::ClassWord* words = classWords();
    // What each cell of the tile and of the ring around it adds to its neighbours; 0 outside the image.
    constexpr std::int32_t kAcross = cells::kTileColumns + 2;
    std::uint16_t around[cells::kTileRows + 2][kAcross] = {};
    for (std::int32_t i = 0; i < cells::kTileRows + 2; ++i) {
        const std::int32_t row = top - 1 + i;
        if (row < 0 || row >= m_height)
            continue;
        const std::size_t rowStart = rowIndex(row);
        // The tile's own columns beyond the image hold class 0, which adds nothing.
        const cells::ClassWord word = words[(rowStart + columnIndex(left)) >> cells::kTileColumnShift];
        std::uint16_t* __restrict line = around[i];
        for (std::int32_t j = 0; j < cells::kTileColumns; ++j)
            line[j + 1] = classCount(cells::classIn(word, static_cast<std::size_t>(j)));
        if (left > 0)
            line[0] = classCount(classAt(rowStart + columnIndex(left - 1)));
        if (left + cells::kTileColumns < m_width)
            line[kAcross - 1] = classCount(classAt(rowStart + columnIndex(left + cells::kTileColumns)));
    }
    const std::size_t begin = block << kBlockShift;
    const cells::ClassWord* own = words + (begin >> cells::kTileColumnShift);
    double* __restrict strength = strengths() + begin;
    for (std::size_t i = 0; i < kBlockCells; ++i)
        strength[i] =
            cells::kClassStrength[cells::classIn(own[i >> cells::kTileColumnShift], i & (cells::kTileColumns - 1))];
    std::uint16_t* __restrict sideCounts = counts() + begin;
    for (std::int32_t r = 0; r < cells::kTileRows; ++r) {
        std::uint16_t sums[kAcross];
        for (std::int32_t j = 0; j < kAcross; ++j)
            sums[j] = static_cast<std::uint16_t>(around[r][j] + around[r + 1][j] + around[r + 2][j]);
        std::uint16_t* __restrict out = sideCounts + (static_cast<std::size_t>(r) << cells::kTileColumnShift);
        const std::uint16_t* centre = around[r + 1];
        for (std::int32_t j = 0; j < cells::kTileColumns; ++j)
            out[j] = static_cast<std::uint16_t>(sums[j] + sums[j + 1] + sums[j + 2] - centre[j + 1]);
    }
}

// A tile out of the maps has no cell queued: its marks start clear.
void Segmenter::fillBlock(std::size_t block) const {
    fillBlockValues(block);
    std::fill_n(m_queued.block() + (block << kBlockShift), kBlockCells, std::uint8_t{0});
    m_ready[block] = 1;
}

void Segmenter::fillAllBlocks() const {
    for (std::size_t block = 0; block < m_ready.size(); ++block)
        if (m_ready[block] == 0)
            fillBlock(block);
}

void Segmenter::dropBlocks() { std::fill(m_ready.begin(), m_ready.end(), std::uint8_t{0}); }

double Segmenter::strengthValue(std::size_t index) const {
    return blockReady(index) ? strengths()[index] : cells::kClassStrength[classAt(index)];
}

std::uint16_t Segmenter::countsValue(std::size_t index) const {
    if (blockReady(index))
        return counts()[index];
    const CellPos cell = cellAt(index);
    std::uint16_t value = 0;
    for (int k = 0; k < 8; ++k) {
        const std::int32_t row = cell.row + cells::kRowOffset[k];
        const std::int32_t column = cell.column + cells::kColumnOffset[k];
        if (row >= 0 && row < m_height && column >= 0 && column < m_width)
            value = static_cast<std::uint16_t>(value + classCount(classAt(cellIndex(row, column))));
    }
    return value;
}

// A map's cells row by row into `rows`, made with the engine's size and the cells' depth.
template <typename Cell>
void Segmenter::copyToRows(const Cell* cells, Grid& rows) const {
    static_assert(sizeof(Cell) == 1 || sizeof(Cell) == 2 || sizeof(Cell) == 8);
    rows.create(m_width, m_height, FormatGray,
                sizeof(Cell) == 1   ? Depth8
                : sizeof(Cell) == 2 ? Depth16
                                    : DepthDouble,
                RowOrderBottomUp);
    if (!rows.valid)
        return;
    for (std::int32_t row = 0; row < m_height; ++row) {
        Cell* out = reinterpret_cast<Cell*>(rows.rows[row]);
        const std::size_t rowStart = rowIndex(row);
        for (std::int32_t column = 0; column < m_width; column += cells::kTileColumns) {
            const std::size_t length = static_cast<std::size_t>(std::min(cells::kTileColumns, m_width - column));
            std::copy_n(cells + rowStart + columnIndex(column), length, out + column);
        }
    }
}

const Grid& Segmenter::strength() const {
    fillAllBlocks();
    copyToRows(strengths(), m_strengthRows);
    return m_strengthRows;
}

const Grid& Segmenter::queued() const {
    // A tile out of the maps has no cell queued.
    std::vector<std::uint8_t> marks(mapCells(), 0);
    for (std::size_t block = 0; block < m_ready.size(); ++block)
        if (m_ready[block] != 0)
            std::copy_n(m_queued.block() + (block << kBlockShift), kBlockCells, marks.begin() + (block << kBlockShift));
    copyToRows(marks.data(), m_queuedRows);
    return m_queuedRows;
}

const Grid& Segmenter::sideCounts() const {
    fillAllBlocks();
    copyToRows(counts(), m_sideCountRows);
    return m_sideCountRows;
}

}  // namespace velmora

#include "segment/Segmenter.h"

#include "segment/AttackDecisions.h"
#include "segment/SegmenterCells.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr int kEnemyThreshold = 6;
constexpr std::uint8_t kWaitLimit = 2;
constexpr double kFlipCeiling = 1.0;
constexpr std::int32_t kPrefetchAhead = 16;

// The neighbours of the other sign than `strength` among the packed counts.
int enemies(std::uint16_t packed, double strength) {
    if (strength < 0.0)
        return cells::positiveCount(packed);
    if (strength > 0.0)
        return cells::negativeCount(packed);
    return 0;
}

}  // namespace

int Segmenter::enemyCount(std::int32_t row, std::int32_t column, double strength) const {
    return enemies(countsSnapshot()[cellIndex(row, column)], strength);
}

// A generation reads the queued snapshot only at the cells it processes and the side-count
// snapshot only there and at their neighbours, so copying just those cells reads the same values
// as copying the whole maps.
void Segmenter::takeSnapshots(const CellList& processed, std::int32_t count) {
    std::uint8_t* queuedSnapshot = m_queuedSnapshot.block();
    const std::uint16_t* sideCounts = counts();
    std::uint16_t* snapshot = countsSnapshot();
    for (std::int32_t i = 0; i < count; ++i) {
        const std::size_t index = processed[static_cast<std::size_t>(i)];
        const CellPos cell = cellAt(index);
        if (onImageEdge(cell.row, cell.column))
            continue;
        queuedSnapshot[index] = queuedMark(index);
        const std::size_t rows[3] = {rowIndex(cell.row - 1), rowIndex(cell.row), rowIndex(cell.row + 1)};
        const std::size_t columns[3] = {columnIndex(cell.column - 1), columnIndex(cell.column),
                                        columnIndex(cell.column + 1)};
        // A 3 x 3 square of cells lies in at most four tiles, its corners'.
        for (const std::size_t row : {rows[0], rows[2]})
            for (const std::size_t column : {columns[0], columns[2]})
                ensureBlock(row + column);
        for (const std::size_t row : rows)
            for (const std::size_t column : columns)
                snapshot[row + column] = sideCounts[row + column];
    }
}

// The queued marks are set exactly for the cells of the list about to be processed; clearing
// those clears the whole map.
void Segmenter::clearQueuedMarks(const CellList& processed, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i)
        setQueuedMark(processed[static_cast<std::size_t>(i)], 0);
    m_fillCount = 0;
}

// An attack waits on the memory of its square of cells, which lie scattered along the band: a
// hint of what the cell this many entries ahead will read hides most of that wait. A hint changes
// no result.
// Within a tile the maps' rows above and below a cell lie a tile row's cells away from it.
void Segmenter::prefetchCell(std::size_t index, CellPos cell, std::uint8_t* const* labelRows) const {
    if (onImageEdge(cell.row, cell.column))
        return;
    const std::size_t tileRow = index >> cells::kTileColumnShift & (cells::kTileRows - 1);
    const std::size_t centres[3] = {
        tileRow != 0 ? index - cells::kTileColumns : cellIndex(cell.row - 1, cell.column), index,
        tileRow != cells::kTileRows - 1 ? index + cells::kTileColumns : cellIndex(cell.row + 1, cell.column)};
    const double* strength = strengths();
    const std::uint16_t* sideCounts = counts();
    const std::uint8_t* queued = m_queued.block();
    std::uint8_t* const* pixelRows = m_image->rows.get();
    const auto pixel = 3 * static_cast<std::size_t>(cell.column);
    for (int i = 0; i < 3; ++i) {
        const std::int32_t row = cell.row - 1 + i;
        __builtin_prefetch(strength + centres[i]);
        __builtin_prefetch(sideCounts + centres[i]);
        __builtin_prefetch(queued + centres[i]);
        __builtin_prefetch(pixelRows[row] + pixel);
        if (labelRows != nullptr)
            __builtin_prefetch(labelRows[row] + cell.column);
    }
}

void Segmenter::evolve() {
    const std::int32_t processedIndex = m_fillIndex;
    const std::int32_t count = m_fillCount;
    m_fillIndex = 1 - processedIndex;
    const CellList& processed = m_cellLists[processedIndex];
    if (m_smoothing)
        takeSnapshots(processed, count);
    clearQueuedMarks(processed, count);

    // Checked only when there is work: an idle generation is every timer tick of an engine at rest.
    std::uint8_t* const* labelRows = count > 0 && labelsMatch() ? m_labels->rows.get() : nullptr;
    // The positions of the entries from i on, found as they are hinted: one division each.
    static_assert((kPrefetchAhead & (kPrefetchAhead - 1)) == 0);
    CellPos ahead[kPrefetchAhead];
    const auto place = [&](std::int32_t entry) {
        const std::size_t index = processed[static_cast<std::size_t>(entry)];
        const CellPos cell = cellAt(index);
        ahead[entry & (kPrefetchAhead - 1)] = cell;
        prefetchCell(index, cell, labelRows);
    };
    for (std::int32_t i = 0; i < std::min(count, kPrefetchAhead); ++i)
        place(i);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::size_t index = processed[static_cast<std::size_t>(i)];
        const CellPos cell = ahead[i & (kPrefetchAhead - 1)];
        if (i + kPrefetchAhead < count)
            place(i + kPrefetchAhead);
        // NOTE: only drift of the side counts by the soft brush can queue a cell on the image edge;
        // its neighbours lie outside the image, so it is left alone.
        if (onImageEdge(cell.row, cell.column))
            continue;
        const double s = strengthCell(index);
        if (m_smoothing && s != 0.0 && smoothingRule(cell.row, cell.column, s))
            continue;
        attack(index, cell.row, cell.column, s, labelRows);
    }
    m_pendingCount = m_fillCount;
}

// Returns true when the cell is surrounded by enemies and so does not attack: it either waits
// another generation or, after waiting long enough, is handed to its weakest enemy.
bool Segmenter::smoothingRule(std::int32_t row, std::int32_t column, double s) {
    if (enemyCount(row, column, s) < kEnemyThreshold)
        return false;
    const std::size_t index = cellIndex(row, column);
    const std::uint8_t waited = m_queuedSnapshot.block()[index];
    if (waited > kWaitLimit) {
        double weakest = kFlipCeiling;
        for (int k = 0; k < 8; ++k) {
            const double t = strengthCell(cellIndex(row + cells::kRowOffset[k], column + cells::kColumnOffset[k]));
            if (t * s < 0.0 && std::fabs(t) <= weakest)
                weakest = std::fabs(t);
        }
        const double flipped = s > 0.0 ? -weakest : weakest;
        updateSideCounts(row, column, flipped, s, true);
        strengthCell(index) = flipped;
        writeLabel(row, column, flipped);
    } else {
        enqueue(row, column);
        setQueuedMark(index, static_cast<std::uint8_t>(waited + 1));
    }
    return true;
}

void Segmenter::attack(std::size_t index, std::int32_t row, std::int32_t column, double s,
                       std::uint8_t* const* labelRows) {
    if (cells::squareInTile(index))
        attackSquare(TileSquare{index}, row, column, s, labelRows);
    else
        attackSquare(splitSquare(row, column), row, column, s, labelRows);
}

// A conquest writes its target's strength, label and queued mark and the live side counts around
// it; the decisions read only the targets' strengths, the pixels and the count snapshot. So all
// eight decisions are taken first, without branching on the data, and the conquests are then made
// in the neighbour order, as deciding and conquering target by target would. The square's pieces
// are noted once for every cell of it that changes.
template <typename Square>
void Segmenter::attackSquare(const Square& square, std::int32_t row, std::int32_t column, double s,
                             std::uint8_t* const* labelRows) {
    prepareSquare(square);
    const double magnitude = std::fabs(s);
    const double* strength = strengths();
    const std::uint8_t* const pixelRows[3] = {m_image->rows[row - 1], m_image->rows[row], m_image->rows[row + 1]};
    double old[8];
    for (int k = 0; k < 8; ++k)
        old[k] = strength[square.at(k)];
    std::int32_t distance[8];
    decisions::squaredDistances(pixelRows, column, distance);
    double force[8];
    unsigned winners = decisions::decide(old, distance, magnitude, force);
    if (m_smoothing)
        for (unsigned k = 0; k < 8; ++k)
            if ((winners >> k & 1u) != 0 && old[k] * s < 0.0 &&
                enemies(countsSnapshot()[square.at(static_cast<int>(k))], s) >= kEnemyThreshold)
                winners &= ~(1u << k);
    double* written = strengths();
    for (; winners != 0; winners &= winners - 1) {
        const auto k = static_cast<int>(__builtin_ctz(winners));
        const double t = old[k];
        const double conquered = s < 0.0 ? -force[k] : force[k];
        const std::size_t target = square.at(k);
        written[target] = conquered;
        // A conquest that keeps the sign changes no label and no side count.
        if (!(t * s > 0.0)) {
            const std::int32_t targetRow = row + cells::kRowOffset[k];
            const std::int32_t targetColumn = column + cells::kColumnOffset[k];
            tellLabel(targetRow, targetColumn, conquered, labelRows);
            updateSideCountsAt(target, targetRow, targetColumn, s, t, m_smoothing);
        }
        enqueueCell(target);
    }
}

}  // namespace velmora

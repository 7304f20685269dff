#include "segment/Segmenter.h"

#include "segment/AttackDecisions.h"
#include "segment/SegmenterCells.h"
#include "segment/SideCounts.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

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

// What stays the same through a generation: whether it smooths, whether an undo record is set,
// whether a listener is told of the labels. A generation compiled for its case makes no check per
// cell for what cannot happen in it.
template <bool Smoothing, bool Record, bool Listener>
struct GenerationMode {
    static constexpr bool smoothing = Smoothing;
    static constexpr bool record = Record;
    static constexpr bool listener = Listener;
};

}  // namespace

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

// A generation's attacks. It holds the maps' addresses, the fill list and its count itself rather
// than reading them through the engine: any byte it stores (a label, a queued mark) could be one of
// the engine's fields, which would otherwise be read again after each store. The steps are the
// engine's own, in its order, with its notes to the undo record.
template <typename Mode>
class Segmenter::Generation {
public:
    Generation(Segmenter& engine, std::uint8_t* const* labelRows)
        : m_engine(engine),
          m_strength(engine.strengths()),
          m_counts(engine.counts()),
          m_snapshot(engine.countsSnapshot()),
          m_marks(engine.m_queued.block()),
          m_waits(engine.m_queuedSnapshot.block()),
          m_ready(engine.m_ready.data()),
          m_fill(engine.m_cellLists[engine.m_fillIndex].data()),
          m_fillCount(engine.m_fillCount),
          m_pixelRows(engine.m_image != nullptr ? engine.m_image->rows.get() : nullptr),
          m_labelRows(labelRows),
          m_listener(engine.m_changeListener),
          m_innerRows(static_cast<std::uint32_t>(std::max(engine.m_height - 2, 0))),
          m_innerColumns(static_cast<std::uint32_t>(std::max(engine.m_width - 2, 0))) {}

    // The list's queued marks cleared, then every entry of it in order; returns the fill list's
    // new count.
    std::int32_t run(const CellList& processed, std::int32_t count);
    // The side counts around the cell at `index` when its strength changes from `oldStrength` to
    // `newStrength`; nothing when both have one sign.
    void updateCounts(std::size_t index, std::int32_t row, std::int32_t column, double newStrength, double oldStrength,
                      bool queueCandidates) {
        if (newStrength * oldStrength > 0.0)
            return;
        const std::uint16_t delta = cells::signChangeDelta(newStrength, oldStrength);
        if (cells::squareInTile(index))
            addCounts(TileSquare{index}, delta, queueCandidates);
        else
            addCounts(m_engine.splitSquare(row, column), delta, queueCandidates);
    }
    std::int32_t fillCount() const { return m_fillCount; }

private:
    // Rows and columns 1 to the size less 2: the cells whose eight neighbours lie in the image.
    bool inside(CellPos cell) const {
        return static_cast<std::uint32_t>(cell.row - 1) < m_innerRows &&
               static_cast<std::uint32_t>(cell.column - 1) < m_innerColumns;
    }
    void ensure(std::size_t index) const {
        if (m_ready[index >> kBlockShift] == 0)
            m_engine.fillBlock(index >> kBlockShift);
    }
    void note(std::size_t index) {
        if constexpr (Mode::record)
            m_engine.noteChange(index);
    }
    void prepare(const TileSquare& square) {
        // The attacker's own tile, made ready before its strength was read.
        note(square.centre - cells::kTileColumns);
        note(square.centre + cells::kTileColumns);
    }
    void prepare(const SplitSquare& square) {
        m_engine.ensureSquare(square);
        if constexpr (Mode::record)
            for (const std::size_t row : {square.rows[0], square.rows[2]})
                for (const std::size_t column : {square.columns[0], square.columns[2]})
                    note(row + column);
    }
    void setMark(std::size_t index, std::uint8_t mark) {
        note(index);
        m_marks[index] = mark;
    }
    // Without a record the candidate is written at the list's end whether it joins or not (the list
    // has room for one more than its cells), and the count and mark follow from its mark: no branch
    // on the mark, which was mispredicted at one conquest in four.
    void enqueue(std::size_t index) {
        const std::uint8_t mark = m_marks[index];
        if constexpr (Mode::record) {
            if (mark != 0)
                return;
            m_fill[m_fillCount] = static_cast<CellIndex>(index);
            setMark(index, 1);
            ++m_fillCount;
        } else {
            const bool joins = mark == 0;
            m_fill[m_fillCount] = static_cast<CellIndex>(index);
            m_marks[index] = static_cast<std::uint8_t>(mark | static_cast<unsigned>(joins));
            m_fillCount += joins ? 1 : 0;
        }
    }
    void tell(std::int32_t row, std::int32_t column, double strength) {
        const std::uint8_t label = strength > 0.0 ? 1 : 0;
        if (m_labelRows != nullptr)
            m_labelRows[row][column] = label;
        if constexpr (Mode::listener)
            m_listener->invoke(row, column, label);
    }
    template <typename Square>
    void addCounts(const Square& square, std::uint16_t delta, bool queueCandidates);
    void prefetch(std::size_t index, CellPos cell) const;
    bool smoothingRule(std::size_t index, CellPos cell, double s);
    template <typename Square>
    void attack(const Square& square, CellPos cell, double s);

    Segmenter& m_engine;
    double* const m_strength;
    std::uint16_t* const m_counts;
    const std::uint16_t* const m_snapshot;
    std::uint8_t* const m_marks;
    const std::uint8_t* const m_waits;
    const std::uint8_t* const m_ready;
    CellIndex* const m_fill;
    std::int32_t m_fillCount;
    std::uint8_t* const* const m_pixelRows;
    std::uint8_t* const* const m_labelRows;
    ViewListener* const m_listener;
    const std::uint32_t m_innerRows;
    const std::uint32_t m_innerColumns;
};

// Inline always: a call's own instructions were a third of an in-tile square's update.
template <typename Mode>
template <typename Square>
[[gnu::always_inline]] inline void Segmenter::Generation<Mode>::addCounts(const Square& square, std::uint16_t delta,
                                                                          bool queueCandidates) {
    m_engine.ensureSquare(square);
    // The pieces in the order the cells change, as cell by cell.
    if constexpr (Mode::record)
        for (int k = 0; k < 8; ++k)
            note(square.at(k));
    if constexpr (std::is_same_v<Square, TileSquare>)
        cells::addTileSquareCounts(m_counts, square.centre, delta);
    else
        for (int k = 0; k < 8; ++k)
            m_counts[square.at(k)] = cells::addCounts(m_counts[square.at(k)], delta);
    // Queuing reads no count it changes, so it can follow all eight.
    if (queueCandidates)
        for (int k = 0; k < 8; ++k) {
            const std::uint16_t sum = m_counts[square.at(k)];
            if (static_cast<std::int8_t>(cells::positiveCount(sum)) >= kEnemyThreshold)
                enqueue(square.at(k));
            if (static_cast<std::int8_t>(cells::negativeCount(sum)) >= kEnemyThreshold)
                enqueue(square.at(k));
        }
}

// An attack waits on the memory of its square of cells, which lie scattered along the band: a
// hint of what the cell this many entries ahead will read hides most of that wait. A hint changes
// no result. Within a tile the maps' rows above and below a cell lie a tile row's cells away from it.
// Inline always: GCC takes a function of nothing but hints for one without effects and drops its calls.
template <typename Mode>
[[gnu::always_inline]] inline void Segmenter::Generation<Mode>::prefetch(std::size_t index, CellPos cell) const {
    const std::size_t tileRow = index >> cells::kTileColumnShift & (cells::kTileRows - 1);
    const std::size_t centres[3] = {
        tileRow != 0 ? index - cells::kTileColumns : m_engine.cellIndex(cell.row - 1, cell.column), index,
        tileRow != cells::kTileRows - 1 ? index + cells::kTileColumns : m_engine.cellIndex(cell.row + 1, cell.column)};
    const auto pixel = 3 * static_cast<std::size_t>(cell.column);
    for (int i = 0; i < 3; ++i) {
        const std::int32_t row = cell.row - 1 + i;
        __builtin_prefetch(m_strength + centres[i]);
        __builtin_prefetch(m_counts + centres[i]);
        __builtin_prefetch(m_marks + centres[i]);
        __builtin_prefetch(m_pixelRows[row] + pixel);
        if (m_labelRows != nullptr)
            __builtin_prefetch(m_labelRows[row] + cell.column);
    }
}

template <typename Mode>
std::int32_t Segmenter::Generation<Mode>::run(const CellList& processed, std::int32_t count) {
    // The positions of the entries from i on, found ahead as they are hinted: one division each.
    static_assert((kPrefetchAhead & (kPrefetchAhead - 1)) == 0);
    // The queued marks are set exactly for the cells of the list; clearing those clears the whole map.
    for (std::int32_t i = 0; i < count; ++i)
        setMark(processed[static_cast<std::size_t>(i)], 0);
    CellPos ahead[kPrefetchAhead];
    const auto place = [&](std::int32_t entry) {
        const std::size_t index = processed[static_cast<std::size_t>(entry)];
        const CellPos cell = m_engine.cellAt(index);
        ahead[entry & (kPrefetchAhead - 1)] = cell;
        if (inside(cell))
            prefetch(index, cell);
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
        if (!inside(cell))
            continue;
        ensure(index);
        note(index);
        const double s = m_strength[index];
        if constexpr (Mode::smoothing)
            if (s != 0.0 && smoothingRule(index, cell, s))
                continue;
        if (cells::squareInTile(index))
            attack(TileSquare{index}, cell, s);
        else
            attack(m_engine.splitSquare(cell.row, cell.column), cell, s);
    }
    return m_fillCount;
}

// Returns true when the cell is surrounded by enemies and so does not attack: it either waits
// another generation or, after waiting long enough, is handed to its weakest enemy.
template <typename Mode>
bool Segmenter::Generation<Mode>::smoothingRule(std::size_t index, CellPos cell, double s) {
    if (enemies(m_snapshot[index], s) < kEnemyThreshold)
        return false;
    const std::uint8_t waited = m_waits[index];
    if (waited > kWaitLimit) {
        double weakest = kFlipCeiling;
        for (int k = 0; k < 8; ++k) {
            const std::size_t neighbour =
                m_engine.cellIndex(cell.row + cells::kRowOffset[k], cell.column + cells::kColumnOffset[k]);
            ensure(neighbour);
            note(neighbour);
            const double t = m_strength[neighbour];
            if (t * s < 0.0 && std::fabs(t) <= weakest)
                weakest = std::fabs(t);
        }
        const double flipped = s > 0.0 ? -weakest : weakest;
        updateCounts(index, cell.row, cell.column, flipped, s, true);
        note(index);
        m_strength[index] = flipped;
        tell(cell.row, cell.column, flipped);
    } else {
        enqueue(index);
        setMark(index, static_cast<std::uint8_t>(waited + 1));
    }
    return true;
}

// A conquest writes its target's strength, label and queued mark and the live side counts around
// it; the decisions read only the targets' strengths, the pixels and the count snapshot. So all
// eight decisions are taken first, without branching on the data, and the conquests are then made
// in the neighbour order, as deciding and conquering target by target would. The square's pieces
// are noted once for every cell of it that changes.
template <typename Mode>
template <typename Square>
void Segmenter::Generation<Mode>::attack(const Square& square, CellPos cell, double s) {
    prepare(square);
    const std::uint8_t* const pixelRows[3] = {m_pixelRows[cell.row - 1], m_pixelRows[cell.row],
                                              m_pixelRows[cell.row + 1]};
    double old[8];
    for (int k = 0; k < 8; ++k)
        old[k] = m_strength[square.at(k)];
    std::int32_t distance[8];
    decisions::squaredDistances(pixelRows, cell.column, distance);
    double conquered[8];
    unsigned winners = decisions::decide(old, distance, s, conquered);
    if constexpr (Mode::smoothing)
        for (unsigned k = 0; k < 8; ++k)
            if ((winners >> k & 1u) != 0 && old[k] * s < 0.0 &&
                enemies(m_snapshot[square.at(static_cast<int>(k))], s) >= kEnemyThreshold)
                winners &= ~(1u << k);
    for (; winners != 0; winners &= winners - 1) {
        const auto k = static_cast<int>(__builtin_ctz(winners));
        const double t = old[k];
        const std::size_t target = square.at(k);
        m_strength[target] = conquered[k];
        // A conquest that keeps the sign changes no label and no side count.
        if (!(t * s > 0.0)) {
            const std::int32_t targetRow = cell.row + cells::kRowOffset[k];
            const std::int32_t targetColumn = cell.column + cells::kColumnOffset[k];
            tell(targetRow, targetColumn, conquered[k]);
            updateCounts(target, targetRow, targetColumn, s, t, Mode::smoothing);
        }
        enqueue(target);
    }
}

// With the record checked at each change, as outside a generation.
void Segmenter::updateSideCounts(std::int32_t row, std::int32_t column, double newStrength, double oldStrength,
                                 bool queueCandidates) {
    Generation<GenerationMode<false, true, false>> change(*this, nullptr);
    change.updateCounts(cellIndex(row, column), row, column, newStrength, oldStrength, queueCandidates);
    m_fillCount = change.fillCount();
}

template <typename Mode>
void Segmenter::attackAll(const CellList& processed, std::int32_t count, std::uint8_t* const* labelRows) {
    m_fillCount = Generation<Mode>(*this, labelRows).run(processed, count);
}

void Segmenter::evolve() {
    const std::int32_t processedIndex = m_fillIndex;
    const std::int32_t count = m_fillCount;
    m_fillIndex = 1 - processedIndex;
    const CellList& processed = m_cellLists[processedIndex];
    if (m_smoothing)
        takeSnapshots(processed, count);
    m_fillCount = 0;
    // Checked only when there is work: an idle generation is every timer tick of an engine at rest.
    if (count > 0) {
        std::uint8_t* const* labelRows = labelsMatch() ? m_labels->rows.get() : nullptr;
        using Attacks = void (Segmenter::*)(const CellList&, std::int32_t, std::uint8_t* const*);
        // By smoothing, record and listener, each 1 when on.
        static constexpr Attacks kAttacks[8] = {
            &Segmenter::attackAll<GenerationMode<false, false, false>>,
            &Segmenter::attackAll<GenerationMode<false, false, true>>,
            &Segmenter::attackAll<GenerationMode<false, true, false>>,
            &Segmenter::attackAll<GenerationMode<false, true, true>>,
            &Segmenter::attackAll<GenerationMode<true, false, false>>,
            &Segmenter::attackAll<GenerationMode<true, false, true>>,
            &Segmenter::attackAll<GenerationMode<true, true, false>>,
            &Segmenter::attackAll<GenerationMode<true, true, true>>,
        };
        const unsigned mode =
            (m_smoothing ? 4u : 0u) | (m_record != nullptr ? 2u : 0u) | (m_changeListener != nullptr ? 1u : 0u);
        (this->*kAttacks[mode])(processed, count, labelRows);
    }
    m_pendingCount = m_fillCount;
}

}  // namespace velmora

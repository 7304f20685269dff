#pragma once

#include "image/ColorImage.h"
#include "image/Grid.h"
#include "image/Object.h"
#include "image/Raster.h"
#include "image/ViewListener.h"
#include "segment/CellList.h"
#include "segment/EngineRecord.h"
#include "segment/RecordedFlags.h"
#include "segment/SegmenterCells.h"

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace velmora {

// Seed map values.
inline constexpr std::uint8_t SeedObjectEdge = 0;
inline constexpr std::uint8_t SeedBackgroundEdge = 1;
inline constexpr std::uint8_t SeedObject = 2;
inline constexpr std::uint8_t SeedBackground = 3;
inline constexpr std::uint8_t SeedNone = 4;

// The two-label cellular automaton. Every cell holds a signed strength whose sign is its label
// (greater than 0 object, else background); seeded cells conquer weaker neighbours with a force
// that falls off with the colour difference. A frame of strength -100 surrounds the image.
//
// Results are defined to the bit (visiting orders, in-place updates, label notifications), and a
// generation costs in proportion to the cells it processes, not to the image.
class Segmenter : public Object {
public:
    Segmenter();
    ~Segmenter() override;

    // Told (row, column, label) of every label the engine writes; null tells nobody.
    void setChangeListener(ViewListener* listener) { m_changeListener = listener; }
    void setLabelRaster(Raster* labels) { m_labels = labels; }
    void setSmoothing(bool on) { m_smoothing = on; }

    // Sizes the state to the image and clears it. The label raster must have the image's size.
    void initialize(ColorImage* image);
    // Clears the state again and seeds it; a seed map of another size seeds nothing.
    void applySeeds(const Raster& seedMap);
    // One generation; leaves in pendingCount() the number of cells the next one will process.
    void evolve();

    // Refinement brushes: x is the column, y the row; button 1 is left, 0 right.
    void hardBrush(std::int32_t x, std::int32_t y, std::int32_t button, std::int32_t radius);
    void softBrush(std::int32_t x, std::int32_t y, std::int32_t button, std::int32_t radius);
    void boundaryBrush(std::int32_t x, std::int32_t y, std::int32_t radius, std::int32_t pressure);
    void activateNeighbours(std::int32_t row, std::int32_t column);

    // Writes 255 to the three bytes of every pixel whose strength is greater than 0, else 0.
    void exportMask(ColorImage& image) const;

    // The size the state was given; 1 x 1 when initialize had no image or no memory for its maps.
    std::int32_t width() const { return m_width; }
    std::int32_t height() const { return m_height; }
    // Inspection of the state: the whole maps row by row, copied from the tiles, every tile filled
    // in first.
    const Grid& strength() const;
    const Grid& queued() const;
    const Grid& sideCounts() const;
    bool smoothing() const { return m_smoothing; }
    // What the two cell lists hold allocated.
    std::size_t cellListBytes() const {
        return (m_cellLists[0].capacity() + m_cellLists[1].capacity()) * sizeof(CellIndex);
    }
    // The i-th cell of the list the next generation processes, i below fillCount().
    CellPos fillCell(std::int32_t i) const { return cellAt(m_cellLists[m_fillIndex][static_cast<std::size_t>(i)]); }
    std::int32_t fillCount() const { return m_fillCount; }
    std::int32_t fillIndex() const { return m_fillIndex; }
    std::int32_t pendingCount() const { return m_pendingCount; }
    CellBox box() const { return m_box; }
    double strengthAt(std::int32_t row, std::int32_t column) const;
    std::uint8_t positiveNeighbours(std::int32_t row, std::int32_t column) const;
    std::uint8_t negativeNeighbours(std::int32_t row, std::int32_t column) const;
    std::uint8_t queuedAt(std::int32_t row, std::int32_t column) const;
    // Writes a strength and nothing else (no label, no side counts, no undo record): for tests that
    // need states the automaton reaches only in long sessions.
    void plantStrength(std::int32_t row, std::int32_t column, double strength);

    // Undo. While a record is set, the first change to a piece of cells saves what the piece held
    // into it, beside the engine's other values as they were when the record was first set. A
    // record set again goes on from the pieces it holds. Initialising and seeding save every tile.
    void recordInto(EngineRecord* record);
    // The engine as it is now, over the cells that `record` holds (over all when it holds all).
    EngineRecord capture(const EngineRecord& record) const;
    // Puts back what a record holds, resizing the state to its geometry first.
    void restore(const EngineRecord& record);

private:
    // Cells are kept in tiles (SegmenterCells.h), and a cell's index into every map of the engine
    // is its tile's first index plus its place in the tile; the tiles are the blocks that the maps
    // are filled in and that whole undo records keep. A tile the automaton has not reached
    // holds nothing in the strength, side-count and queued maps: its values follow from the
    // seeding's class of each cell (m_classes), and they are written into the maps when first
    // needed. A new engine thus touches, beyond two bits a cell, the memory of the band it
    // decides, not of the whole image.
    static constexpr unsigned kBlockShift = cells::kTileShift;
    static constexpr std::size_t kBlockCells = cells::kTileCells;
    bool blockReady(std::size_t index) const { return m_ready[index >> kBlockShift] != 0; }
    void ensureBlock(std::size_t index) const {
        if (!blockReady(index))
            fillBlock(index >> kBlockShift);
    }
    void fillBlock(std::size_t block) const;
    // Undo records copy pieces of this many cells (two rows of a tile) before they first change:
    // a dab's disc meets a few of them in each pair of its rows.
    static constexpr unsigned kPieceShift = 6;
    static constexpr std::size_t kPieceCells = std::size_t{1} << kPieceShift;
    void noteChange(std::size_t index) {
        if (m_record != nullptr && !m_recorded.holds(index >> kPieceShift))
            recordPiece(index >> kPieceShift);
    }
    void recordPiece(std::size_t piece);
    // While it lives, cells change with no record check each: their pieces are recorded already.
    class RecordedArea {
    public:
        explicit RecordedArea(Segmenter& engine)
            : m_engine(engine), m_record(std::exchange(engine.m_record, nullptr)) {}
        RecordedArea(const RecordedArea&) = delete;
        RecordedArea& operator=(const RecordedArea&) = delete;
        ~RecordedArea() { m_engine.m_record = m_record; }

    private:
        Segmenter& m_engine;
        EngineRecord* m_record;
    };
    // A brush's cells in one row, first to last column; none when first is greater.
    struct ColumnSpan {
        std::int64_t first = 0;
        std::int64_t last = -1;
    };
    // Before a brush changes anything: records the pieces of every cell within one row and column
    // of its cells (as far as its side counts and woken neighbours reach), `span(row)` giving its
    // cells of each row from firstRow to lastRow. A check per piece instead of several per cell.
    template <typename SpanOfRow>
    RecordedArea recordBrushArea(std::int64_t firstRow, std::int64_t lastRow, SpanOfRow span);
    void recordAllBlocks();
    void saveBlock(std::size_t block, std::vector<std::uint8_t>& out) const;
    void loadBlock(std::size_t block, const std::vector<std::uint8_t>& bytes);
    void savePiece(std::size_t piece, std::uint8_t* slot) const;
    void loadPiece(std::size_t piece, const std::uint8_t* slot);
    std::uint8_t* saveClassesAndLabels(std::size_t begin, std::size_t count, bool labels, std::uint8_t* at) const;
    void saveMapValues(std::size_t begin, std::size_t count, std::uint8_t* at) const;
    void loadMapValues(std::size_t begin, std::size_t count, const std::uint8_t* at);
    const std::uint8_t* loadClassesAndLabels(std::size_t begin, std::size_t count, std::uint8_t flags,
                                             const std::uint8_t* at);
    template <typename RunAction>
    void forEachImageRun(std::size_t begin, std::size_t count, RunAction action) const;
    template <typename RunAction>
    void forEachLabelRun(std::size_t begin, std::size_t count, RunAction action) const;
    std::size_t labelCount(std::size_t begin, std::size_t count) const;
    std::size_t blockCount() const { return m_ready.size(); }
    EngineValues values() const;
    void fillBlockValues(std::size_t block) const;
    void fillAllBlocks() const;
    void dropBlocks();
    double strengthValue(std::size_t index) const;
    std::uint16_t countsValue(std::size_t index) const;
    double& strengthCell(std::size_t index) {
        ensureBlock(index);
        noteChange(index);
        return strengths()[index];
    }
    cells::ClassWord* classWords() const { return reinterpret_cast<cells::ClassWord*>(m_classes.block()); }
    std::uint8_t classAt(std::size_t index) const {
        return cells::classIn(classWords()[index >> cells::kTileColumnShift], index & (cells::kTileColumns - 1));
    }
    void setClass(std::size_t index, std::uint8_t cellClass) {
        cells::ClassWord& word = classWords()[index >> cells::kTileColumnShift];
        word = cells::withClass(word, index & (cells::kTileColumns - 1), cellClass);
    }
    // Of a cell whose tile is in the maps.
    std::uint8_t queuedMark(std::size_t index) const { return m_queued.block()[index]; }
    void setQueuedMark(std::size_t index, std::uint8_t mark) {
        noteChange(index);
        m_queued.block()[index] = mark;
    }

    bool sizeMaps(std::int32_t width, std::int32_t height);
    void sizeCellLists();
    double* strengths() const { return reinterpret_cast<double*>(m_strength.block()); }
    std::uint16_t* counts() const { return reinterpret_cast<std::uint16_t*>(m_sideCounts.block()); }
    std::uint16_t* countsSnapshot() const { return reinterpret_cast<std::uint16_t*>(m_sideCountsSnapshot.block()); }
    // A cell's index is the sum of a part for its row and a part for its column.
    std::size_t rowIndex(std::int32_t row) const {
        return (static_cast<std::size_t>(row >> cells::kTileRowShift) * m_tilesAcross << kBlockShift) |
               static_cast<std::size_t>(row & (cells::kTileRows - 1)) << cells::kTileColumnShift;
    }
    static std::size_t columnIndex(std::int32_t column) {
        return static_cast<std::size_t>(column >> cells::kTileColumnShift) << kBlockShift |
               static_cast<std::size_t>(column & (cells::kTileColumns - 1));
    }
    std::size_t cellIndex(std::int32_t row, std::int32_t column) const { return rowIndex(row) + columnIndex(column); }
    // A cell's 3 x 3 square as map indices: within one tile at fixed offsets from the cell, else each
    // neighbour the sum of its row's and its column's part. `at(k)` is neighbour k's index.
    struct TileSquare {
        std::size_t centre;
        std::size_t at(int k) const { return centre + static_cast<std::size_t>(cells::kInTileOffset[k]); }
    };
    struct SplitSquare {
        std::size_t rows[3];
        std::size_t columns[3];
        std::size_t at(int k) const { return rows[cells::kRowOffset[k] + 1] + columns[cells::kColumnOffset[k] + 1]; }
    };
    SplitSquare splitSquare(std::int32_t row, std::int32_t column) const {
        return {{rowIndex(row - 1), rowIndex(row), rowIndex(row + 1)},
                {columnIndex(column - 1), columnIndex(column), columnIndex(column + 1)}};
    }
    // A square lies in at most four tiles, its corners'.
    void ensureSquare(const TileSquare& square) const { ensureBlock(square.centre); }
    void ensureSquare(const SplitSquare& square) const {
        for (const std::size_t row : {square.rows[0], square.rows[2]})
            for (const std::size_t column : {square.columns[0], square.columns[2]})
                ensureBlock(row + column);
    }
    CellPos cellAt(std::size_t index) const {
        // In 32 bits, which divide faster: indices are CellIndex values.
        const auto tile = static_cast<std::uint32_t>(index >> kBlockShift);
        const std::uint32_t tileRow = tile / static_cast<std::uint32_t>(m_tilesAcross);
        const std::size_t inTile = index & (kBlockCells - 1);
        return {static_cast<std::int32_t>(tileRow << cells::kTileRowShift | inTile >> cells::kTileColumnShift),
                static_cast<std::int32_t>((tile - tileRow * m_tilesAcross) << cells::kTileColumnShift |
                                          (inTile & (cells::kTileColumns - 1)))};
    }
    std::size_t mapCells() const { return m_ready.size() << kBlockShift; }
    bool labelsMatch() const {
        return m_labels != nullptr && m_labels->valid && m_labels->width == m_width && m_labels->height == m_height &&
               m_labels->pixelSize() == 1;
    }
    template <typename Cell>
    void copyToRows(const Cell* cells, Grid& rows) const;
    void seedInOrder(const Raster& seedMap);
    void seedInBands(const Raster& seedMap);
    void queueSeedEdges(const std::vector<CellIndex>& edges);

    // Inline: a generation calls these for every conquest.
    void enqueue(std::int32_t row, std::int32_t column) { enqueueCell(cellIndex(row, column)); }
    void enqueueCell(std::size_t index) {
        if (queuedMark(index) != 0)
            return;
        m_cellLists[m_fillIndex][static_cast<std::size_t>(m_fillCount)] = static_cast<CellIndex>(index);
        setQueuedMark(index, 1);
        ++m_fillCount;
    }
    void writeLabel(std::int32_t row, std::int32_t column, double newStrength) {
        noteChange(cellIndex(row, column));
        tellLabel(row, column, newStrength, labelsMatch() ? m_labels->rows.get() : nullptr);
    }
    // The label of a cell whose piece the record holds already; `labelRows` null writes none.
    void tellLabel(std::int32_t row, std::int32_t column, double newStrength, std::uint8_t* const* labelRows) {
        const std::uint8_t label = newStrength > 0.0 ? 1 : 0;
        if (labelRows != nullptr)
            labelRows[row][column] = label;
        if (m_changeListener != nullptr)
            m_changeListener->invoke(row, column, label);
    }
    void clearFillList();
    void clearState();
    void setFrame(const CellBox& rectangle);
    // A cell's change of strength in its neighbours' side counts, none unless its sign changes; with
    // `queueCandidates` the neighbours whose counts reach the enemy threshold are queued.
    void updateSideCounts(std::int32_t row, std::int32_t column, double newStrength, double oldStrength,
                          bool queueCandidates);

    bool onImageEdge(std::int32_t row, std::int32_t column) const {
        return row < 1 || column < 1 || row > m_height - 2 || column > m_width - 2;
    }
    void takeSnapshots(const CellList& processed, std::int32_t count);
    // One generation's attacks, compiled for what stays the same through it (SegmenterEvolve.cpp).
    template <typename Mode>
    class Generation;
    template <typename Mode>
    void attackAll(const CellList& processed, std::int32_t count, std::uint8_t* const* labelRows);

    ViewListener* m_changeListener = nullptr;
    std::int32_t m_width = 1;
    std::int32_t m_height = 1;
    std::size_t m_tilesAcross = 1;
    // The maps, by cell index: a row of each grid is one row of tiles.
    Grid m_strength;
    Grid m_queued;
    Grid m_queuedSnapshot;
    Grid m_sideCounts;
    Grid m_sideCountsSnapshot;
    // The seeding's classes (cells::Class*) in class words, written for the whole image.
    Grid m_classes;
    // The maps row by row, made only when inspected.
    mutable Grid m_strengthRows;
    mutable Grid m_queuedRows;
    mutable Grid m_sideCountRows;
    // Per tile: 1 when its cells' values are held in the maps.
    mutable std::vector<std::uint8_t> m_ready;
    bool m_smoothing = false;
    ColorImage* m_image = nullptr;
    Raster* m_labels = nullptr;
    CellList m_cellLists[2];
    std::int32_t m_fillCount = 0;
    std::int32_t m_fillIndex = 0;
    std::int32_t m_pendingCount = 0;
    CellBox m_box;
    EngineRecord* m_record = nullptr;
    // Per piece of cells: whether the record holds it.
    RecordedFlags m_recorded;
};

}  // namespace velmora

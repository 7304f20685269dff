#include "segment/Segmenter.h"

#include "image/PixelLayout.h"
#include "image/Prefault.h"
#include "image/RowBands.h"
#include "segment/SeedClasses.h"
#include "segment/SegmenterCells.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <vector>

namespace velmora {

// The 1 x 1 state from the start, so that a record of a new engine restores to the same state.
Segmenter::Segmenter() { sizeMaps(1, 1); }

Segmenter::~Segmenter() = default;

double Segmenter::strengthAt(std::int32_t row, std::int32_t column) const {
    return strengthValue(cellIndex(row, column));
}

std::uint8_t Segmenter::positiveNeighbours(std::int32_t row, std::int32_t column) const {
    return cells::positiveCount(countsValue(cellIndex(row, column)));
}

std::uint8_t Segmenter::negativeNeighbours(std::int32_t row, std::int32_t column) const {
    return cells::negativeCount(countsValue(cellIndex(row, column)));
}

std::uint8_t Segmenter::queuedAt(std::int32_t row, std::int32_t column) const {
    const std::size_t index = cellIndex(row, column);
    return blockReady(index) ? queuedMark(index) : 0;
}

void Segmenter::plantStrength(std::int32_t row, std::int32_t column, double strength) {
    const std::size_t index = cellIndex(row, column);
    ensureBlock(index);
    strengths()[index] = strength;
}

bool Segmenter::sizeMaps(std::int32_t width, std::int32_t height) {
    const std::uint64_t across =
        (static_cast<std::uint64_t>(width) + cells::kTileColumns - 1) >> cells::kTileColumnShift;
    const std::uint64_t down = (static_cast<std::uint64_t>(height) + cells::kTileRows - 1) >> cells::kTileRowShift;
    // A queued cell is kept as a 32-bit index into the maps.
    if ((across * down << kBlockShift) - 1 > std::numeric_limits<CellIndex>::max())
        return false;
    const auto tiles = static_cast<std::int32_t>(across * down);
    // A grid row holds a row of tiles: nothing reads the grids' row tables, and one entry a tile
    // came to 1.1 MB of new pages at 12 megapixels. An image too wide for a grid row of that many
    // cells keeps one tile a row.
    const bool tileRowFits =
        across << kBlockShift <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    const auto gridWidth = static_cast<std::int32_t>(tileRowFits ? across << kBlockShift : kBlockCells);
    const auto gridHeight = tileRowFits ? static_cast<std::int32_t>(down) : tiles;
    m_width = width;
    m_height = height;
    m_tilesAcross = static_cast<std::size_t>(across);
    m_strength.create(gridWidth, gridHeight, FormatGray, DepthDouble, RowOrderBottomUp);
    m_queued.create(gridWidth, gridHeight, FormatGray, Depth8, RowOrderBottomUp);
    m_queuedSnapshot.create(gridWidth, gridHeight, FormatGray, Depth8, RowOrderBottomUp);
    m_sideCounts.create(gridWidth, gridHeight, FormatGray, Depth16, RowOrderBottomUp);
    // Filled at smoothing generations; sized here so that a generation never allocates.
    m_sideCountsSnapshot.create(gridWidth, gridHeight, FormatGray, Depth16, RowOrderBottomUp);
    m_classes.create(gridWidth / cells::kTileColumns * static_cast<std::int32_t>(cells::kClassWordBytes), gridHeight,
                     FormatGray, Depth8, RowOrderBottomUp);
    const bool made = m_strength.valid && m_queued.valid && m_queuedSnapshot.valid && m_sideCounts.valid &&
                      m_sideCountsSnapshot.valid && m_classes.valid;
    const std::size_t cells = made ? static_cast<std::size_t>(tiles) << kBlockShift : 0;
    m_ready.assign(cells >> kBlockShift, 0);
    m_recorded.assign(cells >> kPieceShift, m_record != nullptr && m_record->whole ? 1 : 0);
    return made;
}

void Segmenter::initialize(ColorImage* image) {
    if (m_record != nullptr && !m_record->whole)
        recordAllBlocks();
    m_image = image;
    const bool haveImage = image != nullptr && image->valid && image->pixelSize() == 3;
    if (!haveImage || !sizeMaps(image->width, image->height)) {
        // No image or no memory for its maps: the 1 x 1 state, in which every operation does nothing.
        m_image = nullptr;
        sizeMaps(1, 1);
    }
    sizeCellLists();
    // The list's count belongs to the maps just replaced: no mark of theirs is left to clear.
    m_fillCount = 0;
    clearFillList();
    clearState();
}

void Segmenter::sizeCellLists() {
    // One entry beyond the cells: a generation writes a candidate at its list's end before knowing
    // whether it joins.
    const std::size_t cellCount = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) + 1;
    for (CellList& list : m_cellLists) {
        list.resize(cellCount);
        list.shrink_to_fit();
    }
}

// The list's entries need no zeroing: none beyond the count is ever read. The queued marks are set
// exactly for the cells in the list, so clearing theirs clears them all.
void Segmenter::clearFillList() {
    const CellList& fill = m_cellLists[m_fillIndex];
    for (std::int32_t i = 0; i < m_fillCount; ++i)
        setQueuedMark(fill[static_cast<std::size_t>(i)], 0);
    m_fillCount = 0;
}

// Every cell unseeded (strength 0, counting nothing), the frame set after; tiles already in the
// maps take those values at once. The queued marks are kept.
void Segmenter::clearState() {
    const auto width = static_cast<std::size_t>(m_width);
    const bool labels = labelsMatch();
    // In bands of tile rows: a tile row's classes are one run of the map.
    const auto tileRows = static_cast<std::int32_t>(m_ready.size() / m_tilesAcross);
    const std::size_t tileRowCells = m_tilesAcross << kBlockShift;
    const std::size_t tileRowBytes = m_tilesAcross * cells::kTileRows * cells::kClassWordBytes;
    // The clears are the first writes to a new engine's classes and to new labels.
    forEachRowBand(static_cast<std::int32_t>(tileRowCells), tileRows, [&](std::int32_t first, std::int32_t end) {
        std::uint8_t* classes = m_classes.block() + static_cast<std::size_t>(first) * tileRowBytes;
        const std::size_t classBytes = static_cast<std::size_t>(end - first) * tileRowBytes;
        prefaultForWrite(classes, classBytes);
        static_assert(cells::ClassUnseeded == 0, "a zero class word holds 32 unseeded cells");
        std::memset(classes, 0, classBytes);
        if (!labels)
            return;
        const std::int32_t firstRow = first * cells::kTileRows;
        const std::int32_t endRow = std::min(end * cells::kTileRows, m_height);
        prefaultRows(*m_labels, firstRow, endRow);
        for (std::int32_t row = firstRow; row < endRow; ++row)
            std::memset(m_labels->rows[row], 0, width);
    });
    setFrame(CellBox{0, 0, m_width - 1, m_height - 1});
    for (std::size_t block = 0; block < m_ready.size(); ++block)
        if (m_ready[block] != 0)
            fillBlockValues(block);
}

void Segmenter::setFrame(const CellBox& rectangle) {
    m_box = rectangle;
    double* strength = strengths();
    const auto frame = [&](std::int32_t row, std::int32_t column) {
        const std::size_t index = cellIndex(row, column);
        setClass(index, cells::ClassFrame);
        if (blockReady(index))
            strength[index] = cells::kClassStrength[cells::ClassFrame];
    };
    for (std::int32_t row = rectangle.top; row <= rectangle.bottom; ++row) {
        frame(row, rectangle.left);
        frame(row, rectangle.right);
    }
    for (std::int32_t column = rectangle.left; column <= rectangle.right; ++column) {
        frame(rectangle.top, column);
        frame(rectangle.bottom, column);
    }
    m_box.left += 1;
    m_box.top += 1;
    m_box.right -= 1;
    m_box.bottom -= 1;
}

void Segmenter::applySeeds(const Raster& seedMap) {
    if (m_record != nullptr && !m_record->whole)
        recordAllBlocks();
    clearFillList();
    if (seedMap.width != m_width || seedMap.height != m_height || !seedMap.valid || seedMap.pixelSize() != 1) {
        clearState();
        return;
    }
    // The seeding writes every interior cell's class (the frame's was set by initialize) and the
    // queued marks are clear, so what the blocks held follows from the new classes: the same state
    // as clearing and then seeding cell by cell.
    dropBlocks();
    if (m_changeListener != nullptr)
        seedInOrder(seedMap);
    else
        seedInBands(seedMap);
}

namespace {

// Edge and fixed seeds differ in bit 1 only, the two sides in bit 0.
std::uint8_t seedClass(std::uint8_t seed) {
    static_assert(SeedObjectEdge == 0 && SeedBackgroundEdge == 1 && SeedObject == 2 && SeedBackground == 3);
    static_assert(cells::ClassObject == 1 && cells::ClassBackground == 2);
    return seed > SeedBackground ? cells::ClassUnseeded : static_cast<std::uint8_t>(1 + (seed & 1));
}

// 1 for the object's seeds, else 0: the label of a cell of seedClass(seed).
std::uint8_t seedLabel(std::uint8_t seed) { return seed <= SeedBackground && (seed & 1) == 0 ? 1 : 0; }

}  // namespace

// Row by row, each label told as it is written; the edge cells are queued after, in the same order.
void Segmenter::seedInOrder(const Raster& seedMap) {
    if (labelsMatch())
        for (std::int32_t row = 0; row < m_labels->height; ++row)
            std::memset(m_labels->rows[row], 0, static_cast<std::size_t>(m_labels->width));
    std::vector<CellIndex> edges;
    for (std::int32_t row = m_box.top; row <= m_box.bottom; ++row) {
        const std::uint8_t* seeds = seedMap.rows[row];
        for (std::int32_t column = m_box.left; column <= m_box.right; ++column) {
            const std::uint8_t seed = seeds[column];
            const std::size_t index = cellIndex(row, column);
            const std::uint8_t cellClass = seedClass(seed);
            setClass(index, cellClass);
            if (seed > SeedBackground)
                continue;
            if (seed == SeedObjectEdge || seed == SeedBackgroundEdge)
                edges.push_back(static_cast<CellIndex>(index));
            writeLabel(row, column, cellClass == cells::ClassObject ? 1.0 : -1.0);
        }
    }
    queueSeedEdges(edges);
}

// With nobody to tell, bands of rows are seeded on several threads; each band collects its edge
// cells, and the bands' lists are queued in band order: the row-major order of one pass.
void Segmenter::seedInBands(const Raster& seedMap) {
    const bool labels = labelsMatch();
    std::vector<std::vector<CellIndex>> edges(kMostRowBands);
    std::vector<std::int32_t> bandStarts(kMostRowBands, -1);
    std::atomic<std::size_t> nextBand{0};
    forEachRowBand(m_width, m_height, [&](std::int32_t first, std::int32_t end) {
        const std::size_t band = nextBand.fetch_add(1);
        bandStarts[band] = first;
        std::vector<CellIndex>& found = edges[band];
        // NOTE: bounds in locals: the byte stores below could alias the engine's fields.
        const std::int32_t left = m_box.left;
        const std::int32_t right = m_box.right;
        const std::int32_t top = m_box.top;
        const std::int32_t bottom = m_box.bottom;
        const auto width = static_cast<std::size_t>(m_width);
        for (std::int32_t row = first; row < end; ++row) {
            std::uint8_t* __restrict label = labels ? m_labels->rows[row] : nullptr;
            // The frame and anything outside the working rectangle keep their class; their labels are 0.
            if (row < top || row > bottom || left > right) {
                if (label != nullptr)
                    std::memset(label, 0, width);
                continue;
            }
            const std::uint8_t* __restrict seeds = seedMap.rows[row];
            const std::size_t rowStart = rowIndex(row);
            if (label != nullptr) {
                std::memset(label, 0, static_cast<std::size_t>(left));
                std::memset(label + right + 1, 0, width - static_cast<std::size_t>(right) - 1);
            }
            // Classes and labels from the seeds in one pass, a tile's row at a time (one class word);
            // the edge cells are rare, so the pass only notes whether a run holds one, and such runs
            // alone are scanned for them.
            cells::ClassWord* words = classWords();
            for (std::int32_t tile = left >> cells::kTileColumnShift; tile <= right >> cells::kTileColumnShift;
                 ++tile) {
                const std::int32_t tileLeft = tile << cells::kTileColumnShift;
                const std::int32_t from = std::max(left, tileLeft);
                const std::int32_t to = std::min(right, tileLeft + cells::kTileColumns - 1);
                cells::ClassWord& word = words[(rowStart + columnIndex(tileLeft)) >> cells::kTileColumnShift];
                bool edge = false;
                if (to - from + 1 == cells::kTileColumns) {
                    word = seedclasses::classify(seeds + from, label != nullptr ? label + from : nullptr, edge);
                } else {
                    // Beside the frame: the cells outside the run keep their classes.
                    for (std::int32_t column = from; column <= to; ++column) {
                        word = cells::withClass(word, static_cast<std::size_t>(column - tileLeft),
                                                seedClass(seeds[column]));
                        edge |= seeds[column] <= SeedBackgroundEdge;
                        if (label != nullptr)
                            label[column] = seedLabel(seeds[column]);
                    }
                }
                if (edge)
                    for (std::int32_t column = from; column <= to; ++column)
                        if (seeds[column] <= SeedBackgroundEdge)
                            found.push_back(static_cast<CellIndex>(rowStart + columnIndex(column)));
            }
        }
    });
    std::vector<std::size_t> order;
    for (std::size_t band = 0; band < kMostRowBands; ++band)
        if (bandStarts[band] >= 0)
            order.push_back(band);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return bandStarts[a] < bandStarts[b]; });
    // The blocks of the edge cells are filled before the edges are queued, on several threads:
    // each block by one thread, from classes that nothing writes any more.
    std::vector<std::size_t> blocks;
    for (const std::vector<CellIndex>& found : edges)
        for (const CellIndex index : found)
            blocks.push_back(index >> kBlockShift);
    std::sort(blocks.begin(), blocks.end());
    blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
    forEachRowBand(static_cast<std::int32_t>(kBlockCells), static_cast<std::int32_t>(blocks.size()),
                   [&](std::int32_t first, std::int32_t end) {
                       for (std::int32_t i = first; i < end; ++i)
                           fillBlock(blocks[static_cast<std::size_t>(i)]);
                   });
    for (const std::size_t band : order)
        queueSeedEdges(edges[band]);
}

// Each edge cell once, the queued map having just been cleared; a queued cell's tile is in the maps.
void Segmenter::queueSeedEdges(const std::vector<CellIndex>& edges) {
    CellList& fill = m_cellLists[m_fillIndex];
    for (const CellIndex index : edges) {
        ensureBlock(index);
        setQueuedMark(index, 1);
        fill[static_cast<std::size_t>(m_fillCount++)] = index;
    }
}

void Segmenter::exportMask(ColorImage& image) const {
    if (!image.valid || image.pixelSize() != 3)
        return;
    // The engine is initialised on this image; clip anyway so a smaller image is never overrun.
    const std::int32_t height = std::min(m_height, image.height);
    const std::int32_t width = std::min(m_width, image.width);
    for (std::int32_t y = 0; y < height; ++y) {
        std::uint8_t* pixel = image.rows[y];
        const std::size_t start = rowIndex(y);
        for (std::int32_t x = 0; x < width; ++x, pixel += 3) {
            const std::uint8_t value = strengthValue(start + columnIndex(x)) > 0.0 ? 255 : 0;
            pixel[0] = value;
            pixel[1] = value;
            pixel[2] = value;
        }
    }
}

}  // namespace velmora

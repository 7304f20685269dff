#include "segment/Segmenter.h"

#include "image/PixelLayout.h"
#include "image/RowBands.h"
#include "segment/SegmenterCells.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <vector>

namespace velmora {

namespace {

constexpr double kFrameStrength = -100.0;

}  // namespace

Segmenter::Segmenter() = default;

Segmenter::~Segmenter() = default;

double* Segmenter::strengths() const { return reinterpret_cast<double*>(m_strength.block()); }

std::uint16_t* Segmenter::counts() const { return reinterpret_cast<std::uint16_t*>(m_sideCounts.block()); }

std::uint16_t* Segmenter::countsSnapshot() const {
    return reinterpret_cast<std::uint16_t*>(m_sideCountsSnapshot.block());
}

std::size_t Segmenter::cellIndex(std::int32_t row, std::int32_t column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_strength.width) +
           static_cast<std::size_t>(column);
}

double Segmenter::strengthAt(std::int32_t row, std::int32_t column) const {
    return strengths()[cellIndex(row, column)];
}

std::uint8_t Segmenter::positiveNeighbours(std::int32_t row, std::int32_t column) const {
    return cells::positiveCount(counts()[cellIndex(row, column)]);
}

std::uint8_t Segmenter::negativeNeighbours(std::int32_t row, std::int32_t column) const {
    return cells::negativeCount(counts()[cellIndex(row, column)]);
}

bool Segmenter::sizeMaps(std::int32_t width, std::int32_t height) {
    // A queued cell is kept as a 32-bit index into the maps.
    if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > std::numeric_limits<CellIndex>::max())
        return false;
    m_strength.create(width, height, FormatGray, DepthDouble, RowOrderBottomUp);
    m_queued.create(width, height, FormatGray, Depth8, RowOrderBottomUp);
    m_queuedSnapshot.create(width, height, FormatGray, Depth8, RowOrderBottomUp);
    m_sideCounts.create(width, height, FormatGray, Depth16, RowOrderBottomUp);
    // Filled at smoothing generations; sized here so that a generation never allocates.
    m_sideCountsSnapshot.create(width, height, FormatGray, Depth16, RowOrderBottomUp);
    return m_strength.valid && m_queued.valid && m_queuedSnapshot.valid && m_sideCounts.valid &&
           m_sideCountsSnapshot.valid;
}

void Segmenter::initialize(ColorImage* image) {
    m_image = image;
    const bool haveImage = image != nullptr && image->valid && image->pixelSize() == 3;
    if (!haveImage || !sizeMaps(image->width, image->height)) {
        // No image or no memory for its maps: the 1 x 1 state, in which every operation does nothing.
        m_image = nullptr;
        sizeMaps(1, 1);
    }
    const std::size_t cellCount =
        static_cast<std::size_t>(m_strength.width) * static_cast<std::size_t>(m_strength.height);
    for (CellList& list : m_cellLists) {
        list.resize(cellCount);
        list.shrink_to_fit();
    }
    clearFillList();
    clearState();
}

void Segmenter::enqueue(std::int32_t row, std::int32_t column) {
    std::uint8_t& mark = m_queued.block()[cellIndex(row, column)];
    if (mark != 0)
        return;
    m_cellLists[m_fillIndex][static_cast<std::size_t>(m_fillCount)] = static_cast<CellIndex>(cellIndex(row, column));
    mark = 1;
    ++m_fillCount;
}

void Segmenter::clearFillList() {
    // The list's entries need no zeroing: none beyond the count is ever read.
    m_fillCount = 0;
    std::memset(m_queued.block(), 0, m_queued.blockBytes());
}

bool Segmenter::labelsMatch() const {
    return m_labels != nullptr && m_labels->valid && m_labels->width == m_strength.width &&
           m_labels->height == m_strength.height && m_labels->pixelSize() == 1;
}

void Segmenter::clearState() {
    // Rows are cleared in bands on several threads for large maps; the frame is set after.
    const std::size_t width = static_cast<std::size_t>(m_strength.width);
    const bool labels = labelsMatch();
    forEachRowBand(m_strength.width, m_strength.height, [&](std::int32_t first, std::int32_t end) {
        const std::size_t begin = static_cast<std::size_t>(first) * width;
        const std::size_t count = static_cast<std::size_t>(end - first) * width;
        std::memset(strengths() + begin, 0, count * sizeof(double));
        std::memset(counts() + begin, 0, count * sizeof(std::uint16_t));
        if (labels)
            for (std::int32_t row = first; row < end; ++row)
                std::memset(m_labels->rows[row], 0, width);
    });
    setFrame(CellBox{0, 0, m_strength.width - 1, m_strength.height - 1});
}

void Segmenter::setFrame(const CellBox& rectangle) {
    m_box = rectangle;
    double* strength = strengths();
    for (std::int32_t row = rectangle.top; row <= rectangle.bottom; ++row) {
        strength[cellIndex(row, rectangle.left)] = kFrameStrength;
        strength[cellIndex(row, rectangle.right)] = kFrameStrength;
    }
    for (std::int32_t column = rectangle.left; column <= rectangle.right; ++column) {
        strength[cellIndex(rectangle.top, column)] = kFrameStrength;
        strength[cellIndex(rectangle.bottom, column)] = kFrameStrength;
    }
    m_box.left += 1;
    m_box.top += 1;
    m_box.right -= 1;
    m_box.bottom -= 1;
}

void Segmenter::writeLabel(std::int32_t row, std::int32_t column, double newStrength) {
    const std::uint8_t label = newStrength > 0.0 ? 1 : 0;
    if (labelsMatch())
        m_labels->rows[row][column] = label;
    if (m_changeListener != nullptr)
        m_changeListener->invoke(row, column, label);
}

void Segmenter::updateSideCounts(std::int32_t row, std::int32_t column, double newStrength, double oldStrength,
                                 bool queueCandidates) {
    if (newStrength * oldStrength > 0.0)
        return;
    const int positiveDelta = (newStrength > 0.0 ? 1 : 0) - (oldStrength > 0.0 ? 1 : 0);
    const int negativeDelta = (newStrength < 0.0 ? 1 : 0) - (oldStrength < 0.0 ? 1 : 0);
    std::uint16_t* sideCounts = counts();
    for (int k = 0; k < 8; ++k) {
        const std::int32_t neighbourRow = row + cells::kRowOffset[k];
        const std::int32_t neighbourColumn = column + cells::kColumnOffset[k];
        std::uint16_t& packed = sideCounts[cellIndex(neighbourRow, neighbourColumn)];
        const auto positive = static_cast<std::uint8_t>(cells::positiveCount(packed) + positiveDelta);
        const auto negative = static_cast<std::uint8_t>(cells::negativeCount(packed) + negativeDelta);
        packed = cells::packCounts(positive, negative);
        if (queueCandidates) {
            if (static_cast<std::int8_t>(positive) >= 6)
                enqueue(neighbourRow, neighbourColumn);
            if (static_cast<std::int8_t>(negative) >= 6)
                enqueue(neighbourRow, neighbourColumn);
        }
    }
}

void Segmenter::applySeeds(const Raster& seedMap) {
    clearFillList();
    clearState();
    if (seedMap.width != m_strength.width || seedMap.height != m_strength.height || !seedMap.valid ||
        seedMap.pixelSize() != 1)
        return;
    if (m_changeListener != nullptr)
        seedInOrder(seedMap);
    else
        seedInBands(seedMap);
    countSeededNeighbours(seedMap);
}

// Row by row, each label told as it is written.
void Segmenter::seedInOrder(const Raster& seedMap) {
    double* strength = strengths();
    for (std::int32_t row = m_box.top; row <= m_box.bottom; ++row) {
        const std::uint8_t* seeds = seedMap.rows[row];
        for (std::int32_t column = m_box.left; column <= m_box.right; ++column) {
            const std::uint8_t seed = seeds[column];
            if (seed > SeedBackground)
                continue;
            const bool object = seed == SeedObjectEdge || seed == SeedObject;
            strength[cellIndex(row, column)] = object ? 1.0 : -1.0;
            if (seed == SeedObjectEdge || seed == SeedBackgroundEdge)
                enqueue(row, column);
            writeLabel(row, column, object ? 1.0 : -1.0);
        }
    }
}

// With nobody to tell, bands of rows are seeded on several threads; each band collects its edge
// cells, and the bands' lists are queued in band order: the row-major order of one pass, each
// cell once, since the queued map was just cleared.
void Segmenter::seedInBands(const Raster& seedMap) {
    const std::int32_t rows = m_box.bottom - m_box.top + 1;
    if (rows <= 0 || m_box.left > m_box.right)
        return;
    const bool labels = labelsMatch();
    std::vector<std::vector<CellIndex>> edges(kMostRowBands);
    std::vector<std::int32_t> bandStarts(kMostRowBands, -1);
    std::atomic<std::size_t> nextBand{0};
    forEachRowBand(m_strength.width, rows, [&](std::int32_t first, std::int32_t end) {
        const std::size_t band = nextBand.fetch_add(1);
        bandStarts[band] = first;
        std::vector<CellIndex>& found = edges[band];
        double* __restrict strength = strengths();
        // NOTE: bounds in locals: the byte stores below could alias the engine's fields.
        const std::int32_t left = m_box.left;
        const std::int32_t right = m_box.right;
        const std::int32_t top = m_box.top;
        const auto width = static_cast<std::size_t>(m_strength.width);
        for (std::int32_t row = top + first; row < top + end; ++row) {
            const std::uint8_t* __restrict seeds = seedMap.rows[row];
            std::uint8_t* __restrict label = labels ? m_labels->rows[row] : nullptr;
            for (std::int32_t column = left; column <= right; ++column) {
                const std::uint8_t seed = seeds[column];
                if (seed > SeedBackground)
                    continue;
                const bool object = seed == SeedObjectEdge || seed == SeedObject;
                const std::size_t index = static_cast<std::size_t>(row) * width + static_cast<std::size_t>(column);
                strength[index] = object ? 1.0 : -1.0;
                if (seed == SeedObjectEdge || seed == SeedBackgroundEdge)
                    found.push_back(static_cast<CellIndex>(index));
                if (label != nullptr)
                    label[column] = object ? 1 : 0;
            }
        }
    });
    std::vector<std::size_t> order;
    for (std::size_t band = 0; band < kMostRowBands; ++band)
        if (bandStarts[band] >= 0)
            order.push_back(band);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return bandStarts[a] < bandStarts[b]; });
    std::uint8_t* queued = m_queued.block();
    CellList& fill = m_cellLists[m_fillIndex];
    for (const std::size_t band : order)
        for (const CellIndex index : edges[band]) {
            fill[static_cast<std::size_t>(m_fillCount++)] = index;
            queued[index] = 1;
        }
}

// Every seeded cell went from strength 0 to +-1 once, so the side counts are plain counts of
// seeded neighbours by sign; additions commute, so a gather pass gives what per-seed updates give.
void Segmenter::countSeededNeighbours(const Raster& seedMap) {
    const std::int32_t width = m_strength.width;
    const std::int32_t height = m_strength.height;
    if (m_box.left > m_box.right || m_box.top > m_box.bottom)
        return;
    const auto rowLength = static_cast<std::size_t>(width);
    std::uint16_t* sideCounts = counts();
    // Rows are independent given their neighbours' seeds: bands of rows on several threads.
    forEachRowBand(width, height, [&](std::int32_t first, std::int32_t end) {
        // Per cell 1 for an object seed, 0x100 for a background seed: 16-bit sums keep the two counts apart.
        std::vector<std::uint16_t> sides(rowLength * 3, 0);
        std::vector<std::uint16_t> across(rowLength * 3, 0);
        const std::vector<std::uint16_t> zeros(rowLength, 0);
        auto sideRow = [&](std::int32_t row) { return sides.data() + static_cast<std::size_t>(row % 3) * rowLength; };
        auto acrossRow = [&](std::int32_t row) {
            return across.data() + static_cast<std::size_t>(row % 3) * rowLength;
        };
        const CellBox box = m_box;
        auto prepareRow = [&, box](std::int32_t row) {
            std::uint16_t* __restrict side = sideRow(row);
            std::uint16_t* __restrict sum = acrossRow(row);
            std::fill(side, side + rowLength, std::uint16_t{0});
            if (row >= box.top && row <= box.bottom) {
                const std::uint8_t* __restrict seeds = seedMap.rows[row];
                for (std::int32_t column = box.left; column <= box.right; ++column) {
                    const std::uint8_t seed = seeds[column];
                    side[column] = seed == SeedObjectEdge || seed == SeedObject           ? std::uint16_t{1}
                                   : seed == SeedBackgroundEdge || seed == SeedBackground ? std::uint16_t{0x100}
                                                                                          : std::uint16_t{0};
                }
            }
            const std::int32_t length = width;
            sum[0] = static_cast<std::uint16_t>(side[0] + (length > 1 ? side[1] : 0));
            for (std::int32_t column = 1; column + 1 < length; ++column)
                sum[column] = static_cast<std::uint16_t>(side[column - 1] + side[column] + side[column + 1]);
            if (length > 1)
                sum[length - 1] = static_cast<std::uint16_t>(side[length - 2] + side[length - 1]);
        };

        if (first > 0)
            prepareRow(first - 1);
        prepareRow(first);
        for (std::int32_t row = first; row < end; ++row) {
            if (row + 1 < height)
                prepareRow(row + 1);
            const std::uint16_t* __restrict middle = acrossRow(row);
            const std::uint16_t* __restrict own = sideRow(row);
            // Outside the image counts nothing: a row of zeros stands for it.
            const std::uint16_t* __restrict above = row > 0 ? acrossRow(row - 1) : zeros.data();
            const std::uint16_t* __restrict below = row + 1 < height ? acrossRow(row + 1) : zeros.data();
            std::uint16_t* __restrict out = sideCounts + static_cast<std::size_t>(row) * rowLength;
            const std::int32_t length = width;
            for (std::int32_t column = 0; column < length; ++column)
                out[column] = static_cast<std::uint16_t>(middle[column] - own[column] + above[column] + below[column]);
        }
    });
}

void Segmenter::exportMask(ColorImage& image) const {
    if (!image.valid || image.pixelSize() != 3)
        return;
    // The engine is initialised on this image; clip anyway so a smaller image is never overrun.
    const std::int32_t height = std::min(m_strength.height, image.height);
    const std::int32_t width = std::min(m_strength.width, image.width);
    const double* strength = strengths();
    for (std::int32_t y = 0; y < height; ++y) {
        std::uint8_t* pixel = image.rows[y];
        const double* row = strength + cellIndex(y, 0);
        for (std::int32_t x = 0; x < width; ++x, pixel += 3) {
            const std::uint8_t value = row[x] > 0.0 ? 255 : 0;
            pixel[0] = value;
            pixel[1] = value;
            pixel[2] = value;
        }
    }
}

}  // namespace velmora

#include "segment/Segmenter.h"

#include "segment/SegmenterCells.h"

#include <algorithm>
#include <cstring>

namespace velmora {

namespace {

// What a cell of this class adds to its neighbours' packed side counts; arithmetic rather than a
// table look-up, so that the loops over a row vectorise.
inline std::uint16_t classCount(std::uint8_t cell) {
    const auto cellClass = static_cast<std::uint8_t>(cell & cells::kClassMask);
    return static_cast<std::uint16_t>((cellClass == cells::ClassObject ? 1 : 0) |
                                      (cellClass == cells::ClassBackground ? 0x100 : 0));
}

// The side counts that the seeding gives columns [first, last) of one row: counts of seeded
// neighbours by sign, the frame and cells outside the image counting nothing. Every seeded cell
// went from strength 0 to +-1 once, and additions commute, so these are what per-seed updates give.
void seededCounts(const std::uint8_t* classes, std::size_t width, std::size_t height, std::size_t row,
                  std::size_t first, std::size_t last, std::uint16_t* out) {
    // Column sums over the three rows, for columns first - 1 to last; columns outside the image stay 0.
    std::uint16_t sums[cells::kBlockCells + 2] = {};
    const std::size_t count = last - first;
    const std::size_t lowest = first == 0 ? 1 : 0;
    const std::size_t highest = last == width ? count + 1 : count + 2;
    const std::size_t firstRow = row == 0 ? row : row - 1;
    const std::size_t lastRow = row + 1 == height ? row : row + 1;
    for (std::size_t r = firstRow; r <= lastRow; ++r) {
        // sums[j] is column first - 1 + j; j starts at 1 when there is no column to the left.
        const std::uint8_t* __restrict line = classes + r * width + first;
        for (std::size_t j = lowest; j < highest; ++j)
            sums[j] = static_cast<std::uint16_t>(sums[j] + classCount(line[j - 1]));
    }
    const std::uint8_t* __restrict own = classes + row * width + first;
    for (std::size_t j = 0; j < count; ++j)
        out[j] = static_cast<std::uint16_t>(sums[j] + sums[j + 1] + sums[j + 2] - classCount(own[j]));
}

}  // namespace

// Strengths and side counts of a block as its cells' classes give them; the queued marks are left.
void Segmenter::fillBlockValues(std::size_t block) const {
    const auto width = static_cast<std::size_t>(m_strength.width);
    const auto height = static_cast<std::size_t>(m_strength.height);
    const std::size_t begin = block << kBlockShift;
    const std::size_t end = std::min(begin + kBlockCells, width * height);
    const std::uint8_t* __restrict classes = m_seeded.block();
    double* __restrict strength = strengths();
    for (std::size_t i = begin; i < end; ++i)
        strength[i] = cells::kClassStrength[classes[i] & cells::kClassMask];
    std::uint16_t* sideCounts = counts();
    for (std::size_t start = begin; start < end;) {
        const std::size_t row = start / width;
        const std::size_t first = start - row * width;
        const std::size_t last = std::min(end - row * width, width);
        seededCounts(classes, width, height, row, first, last, sideCounts + start);
        start = row * width + last;
    }
}

void Segmenter::fillBlock(std::size_t block) const {
    fillBlockValues(block);
    m_ready[block] = 1;
}

void Segmenter::fillAllBlocks() const {
    for (std::size_t block = 0; block < m_ready.size(); ++block)
        if (m_ready[block] == 0)
            fillBlock(block);
}

void Segmenter::dropBlocks() { std::fill(m_ready.begin(), m_ready.end(), std::uint8_t{0}); }

double Segmenter::strengthValue(std::size_t index) const {
    return blockReady(index) ? strengths()[index] : cells::kClassStrength[m_seeded.block()[index] & cells::kClassMask];
}

std::uint16_t Segmenter::countsValue(std::size_t index) const {
    if (blockReady(index))
        return counts()[index];
    const auto width = static_cast<std::size_t>(m_strength.width);
    const std::size_t row = index / width;
    const std::size_t column = index - row * width;
    std::uint16_t value = 0;
    seededCounts(m_seeded.block(), width, static_cast<std::size_t>(m_strength.height), row, column, column + 1, &value);
    return value;
}

const Grid& Segmenter::strength() const {
    fillAllBlocks();
    return m_strength;
}

const Grid& Segmenter::queued() const {
    const std::uint8_t* __restrict seeded = m_seeded.block();
    std::uint8_t* __restrict marks = m_queued.block();
    const std::size_t count = m_queued.blockBytes();
    for (std::size_t i = 0; i < count; ++i)
        marks[i] = static_cast<std::uint8_t>(seeded[i] >> cells::kMarkShift);
    return m_queued;
}

const Grid& Segmenter::sideCounts() const {
    fillAllBlocks();
    return m_sideCounts;
}

}  // namespace velmora

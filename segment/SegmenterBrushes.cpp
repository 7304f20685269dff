#include "segment/Segmenter.h"

#include "segment/SegmenterCells.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace velmora {

namespace {

constexpr double kSoftStepOwnSide = 0.01;
constexpr double kSoftStepOtherSide = 0.0005;
constexpr double kSoftFloor = 1e-14;
// Five times the smallest normal double: a flipped cell that any attacker of the other sign wins.
constexpr double kBoundaryStrength = 1.1125369292536007e-307;

// The order in which the soft brush wakes a weakened cell's neighbours.
constexpr std::int32_t kWakeRowOffset[8] = {+1, 0, -1, -1, +1, +1, 0, -1};
constexpr std::int32_t kWakeColumnOffset[8] = {+1, +1, +1, 0, 0, -1, -1, -1};

std::int64_t discBound(std::int32_t radius) {
    const double reach = static_cast<double>(radius) + 0.5;
    return static_cast<std::int64_t>(reach * reach);
}

std::int64_t squaredDistance(std::int64_t row, std::int64_t column, std::int64_t y, std::int64_t x) {
    return (row - y) * (row - y) + (column - x) * (column - x);
}

// The largest distance from the disc's centre column within the disc on a row `dy` from its
// centre row; -1 when the row misses it.
std::int64_t chordReach(std::int64_t bound, std::int64_t dy) {
    const std::int64_t left = bound - dy * dy;
    if (left < 0)
        return -1;
    auto reach = static_cast<std::int64_t>(std::sqrt(static_cast<double>(left)));
    // The double's root is at most one off at these sizes.
    reach -= reach * reach > left ? 1 : 0;
    return (reach + 1) * (reach + 1) <= left ? reach + 1 : reach;
}

}  // namespace

template <typename SpanOfRow>
Segmenter::RecordedArea Segmenter::recordBrushArea(std::int64_t firstRow, std::int64_t lastRow, SpanOfRow span) {
    if (m_record == nullptr)
        return RecordedArea(*this);
    const std::int64_t top = std::max<std::int64_t>(firstRow - 1, 0);
    const std::int64_t bottom = std::min<std::int64_t>(lastRow + 1, m_height - 1);
    for (std::int64_t row = top; row <= bottom; ++row) {
        std::int64_t first = m_width;
        std::int64_t last = -1;
        for (std::int64_t near = std::max(row - 1, firstRow); near <= std::min(row + 1, lastRow); ++near) {
            const ColumnSpan cells = span(near);
            if (cells.first <= cells.last) {
                first = std::min(first, cells.first - 1);
                last = std::max(last, cells.last + 1);
            }
        }
        // A piece is two rows of a tile: one note per tile the row's span meets.
        for (std::int64_t column = std::max<std::int64_t>(first, 0);
             column <= std::min<std::int64_t>(last, m_width - 1); column = (column | (cells::kTileColumns - 1)) + 1)
            noteChange(cellIndex(static_cast<std::int32_t>(row), static_cast<std::int32_t>(column)));
    }
    return RecordedArea(*this);
}

void Segmenter::hardBrush(std::int32_t x, std::int32_t y, std::int32_t button, std::int32_t radius) {
    const double value = button == 1 ? 1.0 : -1.0;
    const std::int64_t bound = discBound(radius);
    const std::int64_t firstRow = std::max<std::int64_t>(std::int64_t{y} - radius, 1);
    const std::int64_t lastRow = std::min<std::int64_t>(std::int64_t{y} + radius, m_height - 2);
    const std::int64_t firstColumn = std::max<std::int64_t>(std::int64_t{x} - radius, 1);
    const std::int64_t lastColumn = std::min<std::int64_t>(std::int64_t{x} + radius, m_width - 2);
    // Every cell of the disc is written: its pieces, and the ring's that its side counts reach, at once.
    const RecordedArea recorded = recordBrushArea(firstRow, lastRow, [&](std::int64_t r) {
        const std::int64_t reach = chordReach(bound, r - y);
        return ColumnSpan{std::max(x - reach, firstColumn), std::min(x + reach, lastColumn)};
    });
    for (std::int64_t r = firstRow; r <= lastRow; ++r) {
        for (std::int64_t c = firstColumn; c <= lastColumn; ++c) {
            if (squaredDistance(r, c, y, x) > bound)
                continue;
            const auto row = static_cast<std::int32_t>(r);
            const auto column = static_cast<std::int32_t>(c);
            double& cell = strengthCell(cellIndex(row, column));
            updateSideCounts(row, column, value, cell, true);
            cell = value;
            enqueue(row, column);
            writeLabel(row, column, value);
        }
    }
}

void Segmenter::softBrush(std::int32_t x, std::int32_t y, std::int32_t button, std::int32_t radius) {
    if (button != 0 && button != 1)
        return;
    const std::int64_t firstRow = std::max<std::int64_t>(std::int64_t{y} - radius, m_box.top);
    const std::int64_t lastRow = std::min<std::int64_t>(std::int64_t{y} + radius, m_box.bottom);
    const std::int64_t firstColumn = std::max<std::int64_t>(std::int64_t{x} - radius, m_box.left);
    const std::int64_t lastColumn = std::min<std::int64_t>(std::int64_t{x} + radius, m_box.right);
    // Every cell of the square is written: its pieces and the ring's it wakes, at once.
    const RecordedArea recorded = recordBrushArea(firstRow, lastRow, [&](std::int64_t) {
        return ColumnSpan{firstColumn, lastColumn};
    });
    for (std::int64_t r = firstRow; r <= lastRow; ++r) {
        for (std::int64_t c = firstColumn; c <= lastColumn; ++c) {
            const auto row = static_cast<std::int32_t>(r);
            const auto column = static_cast<std::int32_t>(c);
            double& cell = strengthCell(cellIndex(row, column));
            const double s = cell;
            if (button == 1) {
                if (s < 0.0) {
                    const double weakened = s + kSoftStepOtherSide;
                    cell = weakened > 0.0 ? -kSoftFloor : weakened;
                    activateNeighbours(row, column);
                } else {
                    cell = std::min(s + kSoftStepOwnSide, 1.0);
                    enqueue(row, column);
                }
            } else {
                if (s < 0.0) {
                    cell = std::max(s - kSoftStepOwnSide, -1.0);
                    enqueue(row, column);
                } else {
                    const double weakened = s - kSoftStepOtherSide;
                    cell = weakened < 0.0 ? kSoftFloor : weakened;
                    activateNeighbours(row, column);
                }
            }
        }
    }
}

void Segmenter::activateNeighbours(std::int32_t row, std::int32_t column) {
    for (int k = 0; k < 8; ++k) {
        const std::int64_t r = std::int64_t{row} + kWakeRowOffset[k];
        const std::int64_t c = std::int64_t{column} + kWakeColumnOffset[k];
        // Bounds first: the strength is read only for cells of the image.
        if (c < 1 || c > m_width - 2 || r < 1 || r > m_height - 2)
            continue;
        const auto neighbourRow = static_cast<std::int32_t>(r);
        const auto neighbourColumn = static_cast<std::int32_t>(c);
        const std::size_t index = cellIndex(neighbourRow, neighbourColumn);
        if (std::fabs(strengthCell(index)) <= 1.0 && queuedMark(index) == 0)
            enqueue(neighbourRow, neighbourColumn);
    }
}

void Segmenter::boundaryBrush(std::int32_t x, std::int32_t y, std::int32_t radius, std::int32_t pressure) {
    const std::int64_t bound = discBound(radius);
    const std::int64_t reach = pressure;
    const std::int64_t majority = ((2 * reach + 1) * (2 * reach + 1) - 1) / 2 + 2;
    const std::int64_t height = m_height;
    const std::int64_t width = m_width;
    const std::int64_t firstRow = std::max<std::int64_t>(std::int64_t{y} - radius, 2);
    const std::int64_t lastRow = std::min<std::int64_t>(std::int64_t{y} + radius, height - 3);
    const std::int64_t firstColumn = std::max<std::int64_t>(std::int64_t{x} - radius, 2);
    const std::int64_t lastColumn = std::min<std::int64_t>(std::int64_t{x} + radius, width - 3);
    // Every window below lies in these rows and columns. The windows count signs in a copy of
    // them, row by row, which the dab keeps as it flips cells: the windows then read consecutive
    // bytes, where the tiles would split their rows, and still see the current signs.
    const std::int64_t reachTop = std::max<std::int64_t>(firstRow - reach, 2);
    const std::int64_t reachBottom = std::min<std::int64_t>(lastRow + reach, height - 2);
    const std::int64_t reachLeft = std::max<std::int64_t>(firstColumn - reach, 2);
    const std::int64_t reachRight = std::min<std::int64_t>(lastColumn + reach, width - 2);
    if (firstRow > lastRow || firstColumn > lastColumn)
        return;
    const auto signWidth = static_cast<std::size_t>(reachRight - reachLeft + 1);
    std::vector<std::uint8_t> positiveSigns(signWidth * static_cast<std::size_t>(reachBottom - reachTop + 1));
    const auto signAt = [&](std::int64_t row, std::int64_t column) -> std::uint8_t& {
        return positiveSigns[static_cast<std::size_t>(row - reachTop) * signWidth +
                             static_cast<std::size_t>(column - reachLeft)];
    };
    for (std::int64_t row = reachTop; row <= reachBottom; ++row)
        for (std::int64_t column = reachLeft; column <= reachRight; ++column)
            signAt(row, column) =
                strengthValue(cellIndex(static_cast<std::int32_t>(row), static_cast<std::int32_t>(column))) > 0.0 ? 1
                                                                                                                  : 0;
    // A dab flips a few cells of its disc at most: each is recorded as it first changes.
    for (std::int64_t r = firstRow; r <= lastRow; ++r) {
        for (std::int64_t c = firstColumn; c <= lastColumn; ++c) {
            if (squaredDistance(r, c, y, x) > bound)
                continue;
            // The window stops two cells short of the top and left edge but one short of the
            // bottom and right edge.
            const std::int64_t windowTop = std::max<std::int64_t>(r - reach, 2);
            const std::int64_t windowBottom = std::min<std::int64_t>(r + reach, height - 2);
            const std::int64_t windowLeft = std::max<std::int64_t>(c - reach, 2);
            const std::int64_t windowRight = std::min<std::int64_t>(c + reach, width - 2);
            std::int64_t positive = 0;
            for (std::int64_t wr = windowTop; wr <= windowBottom; ++wr) {
                const std::uint8_t* line = &signAt(wr, windowLeft);
                for (std::int64_t k = 0; k <= windowRight - windowLeft; ++k)
                    positive += line[k];
            }
            const std::int64_t other = (windowBottom - windowTop + 1) * (windowRight - windowLeft + 1) - positive;
            const auto row = static_cast<std::int32_t>(r);
            const auto column = static_cast<std::int32_t>(c);
            double& cell = strengthCell(cellIndex(row, column));
            const double s = cell;
            double flipped = 0.0;
            if (positive >= majority && s <= 0.0) {
                updateSideCounts(row, column, +1.0, s, false);
                flipped = kBoundaryStrength;
            } else if (other >= majority && s > 0.0) {
                updateSideCounts(row, column, -1.0, s, false);
                flipped = -kBoundaryStrength;
            } else {
                continue;
            }
            cell = flipped;
            signAt(r, c) = flipped > 0.0 ? 1 : 0;
            writeLabel(row, column, flipped);
        }
    }
}

}  // namespace velmora

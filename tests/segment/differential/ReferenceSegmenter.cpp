#include "ReferenceSegmenter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora::reference {
namespace {

// Neighbour order of the automaton and the side counts, as (row offset, column offset).
constexpr std::int32_t kRowStep[8] = {0, -1, -1, -1, 0, +1, +1, +1};
constexpr std::int32_t kColumnStep[8] = {-1, -1, 0, +1, +1, +1, 0, -1};

// The soft brush's neighbour order.
constexpr std::int32_t kActivateRowStep[8] = {+1, 0, -1, -1, +1, +1, 0, -1};
constexpr std::int32_t kActivateColumnStep[8] = {+1, +1, +1, 0, 0, -1, -1, -1};

constexpr double kColourWeight = 5.126233499935922e-06;
constexpr int kEnemyThreshold = 6;
constexpr int kWaitLimit = 2;
constexpr double kFlipCeiling = 1.0;
constexpr double kFrameStrength = -100.0;
constexpr double kSoftStepOwnSide = 0.01;
constexpr double kSoftStepOtherSide = 0.0005;
constexpr double kSoftFloor = 1e-14;
constexpr double kBoundaryStrength = 1.1125369292536007e-307;

}  // namespace

ReferenceSegmenter::ReferenceSegmenter()
    : m_image(3, 0),
      m_strength(1, 0.0),
      m_labels(1, 0),
      m_queued(1, 0),
      m_queuedSnapshot(1, 0),
      m_sideCounts(1, 0),
      m_sideCountsSnapshot(1, 0),
      m_box{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
            std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()} {}

std::size_t ReferenceSegmenter::at(std::int32_t row, std::int32_t column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(column);
}

std::uint8_t ReferenceSegmenter::lowByte(std::int32_t row, std::int32_t column) const {
    return static_cast<std::uint8_t>(m_sideCounts[at(row, column)] & 0xFFu);
}

std::uint8_t ReferenceSegmenter::highByte(std::int32_t row, std::int32_t column) const {
    return static_cast<std::uint8_t>(m_sideCounts[at(row, column)] >> 8);
}

void ReferenceSegmenter::addToBytes(std::int32_t row, std::int32_t column, std::int8_t lowDelta,
                                    std::int8_t highDelta) {
    // Each byte wraps on its own; a carry must never reach the other count.
    const auto low = static_cast<std::uint8_t>(lowByte(row, column) + lowDelta);
    const auto high = static_cast<std::uint8_t>(highByte(row, column) + highDelta);
    m_sideCounts[at(row, column)] = static_cast<std::uint16_t>(low | (high << 8));
}

std::vector<Notification> ReferenceSegmenter::takeNotifications() {
    std::vector<Notification> taken;
    taken.swap(m_notifications);
    return taken;
}

void ReferenceSegmenter::writeLabel(std::int32_t row, std::int32_t column, double strength) {
    const std::uint8_t label = strength > 0.0 ? 1 : 0;
    m_labels[at(row, column)] = label;
    m_notifications.push_back(Notification{row, column, label});
}

void ReferenceSegmenter::enqueue(std::int32_t row, std::int32_t column) {
    if (m_queued[at(row, column)] != 0)
        return;
    m_lists[m_fillIndex][static_cast<std::size_t>(m_fillCount)] = Cell{row, column};
    m_queued[at(row, column)] = 1;
    m_fillCount += 1;
}

void ReferenceSegmenter::clearFillList() {
    for (Cell& entry : m_lists[m_fillIndex])
        entry = Cell{0, 0};
    m_fillCount = 0;
    std::fill(m_queued.begin(), m_queued.end(), std::uint8_t{0});
}

void ReferenceSegmenter::clearState() {
    std::fill(m_strength.begin(), m_strength.end(), 0.0);
    std::fill(m_sideCounts.begin(), m_sideCounts.end(), std::uint16_t{0});
    setFrame(Box{0, 0, m_width - 1, m_height - 1});
    std::fill(m_labels.begin(), m_labels.end(), std::uint8_t{0});
}

void ReferenceSegmenter::setFrame(Box rectangle) {
    m_box = rectangle;
    for (std::int32_t row = m_box.top; row <= m_box.bottom; ++row) {
        m_strength[at(row, m_box.left)] = kFrameStrength;
        m_strength[at(row, m_box.right)] = kFrameStrength;
    }
    for (std::int32_t column = m_box.left; column <= m_box.right; ++column) {
        m_strength[at(m_box.top, column)] = kFrameStrength;
        m_strength[at(m_box.bottom, column)] = kFrameStrength;
    }
    m_box.left += 1;
    m_box.top += 1;
    m_box.right -= 1;
    m_box.bottom -= 1;
}

void ReferenceSegmenter::initialize(std::int32_t width, std::int32_t height, const std::vector<std::uint8_t>& image) {
    m_width = width;
    m_height = height;
    m_image = image;
    const auto cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    m_strength.assign(cells, 0.0);
    m_labels.assign(cells, 0);
    m_queued.assign(cells, 0);
    m_queuedSnapshot.assign(cells, 0);
    m_sideCounts.assign(cells, 0);
    m_lists[0].resize(cells, Cell{0, 0});
    m_lists[1].resize(cells, Cell{0, 0});
    clearFillList();
    clearState();
}

void ReferenceSegmenter::updateSideCounts(std::int32_t row, std::int32_t column, double newStrength, double oldStrength,
                                          bool queueCandidates) {
    if (newStrength * oldStrength > 0.0)
        return;
    const auto lowDelta = static_cast<std::int8_t>((newStrength > 0.0 ? 1 : 0) - (oldStrength > 0.0 ? 1 : 0));
    const auto highDelta = static_cast<std::int8_t>((newStrength < 0.0 ? 1 : 0) - (oldStrength < 0.0 ? 1 : 0));
    for (int k = 0; k < 8; ++k) {
        const std::int32_t nRow = row + kRowStep[k];
        const std::int32_t nColumn = column + kColumnStep[k];
        addToBytes(nRow, nColumn, lowDelta, highDelta);
        if (queueCandidates) {
            if (static_cast<std::int8_t>(lowByte(nRow, nColumn)) >= kEnemyThreshold)
                enqueue(nRow, nColumn);
            if (static_cast<std::int8_t>(highByte(nRow, nColumn)) >= kEnemyThreshold)
                enqueue(nRow, nColumn);
        }
    }
}

void ReferenceSegmenter::applySeeds(std::int32_t seedWidth, std::int32_t seedHeight,
                                    const std::vector<std::uint8_t>& seeds) {
    clearFillList();
    clearState();
    if (seedWidth != m_width || seedHeight != m_height)
        return;
    for (std::int32_t row = m_box.top; row <= m_box.bottom; ++row) {
        for (std::int32_t column = m_box.left; column <= m_box.right; ++column) {
            const std::uint8_t value = seeds[at(row, column)];
            const double current = m_strength[at(row, column)];
            if (value == 0 || value == 2) {
                updateSideCounts(row, column, +1.0, current, false);
                m_strength[at(row, column)] = +1.0;
                if (value == 0)
                    enqueue(row, column);
                writeLabel(row, column, +1.0);
            } else if (value == 1 || value == 3) {
                updateSideCounts(row, column, -1.0, current, false);
                m_strength[at(row, column)] = -1.0;
                if (value == 1)
                    enqueue(row, column);
                writeLabel(row, column, -1.0);
            }
        }
    }
}

int ReferenceSegmenter::enemyCount(std::int32_t row, std::int32_t column, double strength) const {
    const std::uint16_t counts = m_sideCountsSnapshot[at(row, column)];
    if (strength == 0.0)
        return 0;
    if (strength < 0.0)
        return counts & 0xFF;
    return counts >> 8;
}

int ReferenceSegmenter::colourDistanceSquared(std::int32_t row, std::int32_t column, std::int32_t otherRow,
                                              std::int32_t otherColumn) const {
    int sum = 0;
    for (std::size_t byte = 0; byte < 3; ++byte) {
        const int difference =
            int{m_image[at(row, column) * 3 + byte]} - int{m_image[at(otherRow, otherColumn) * 3 + byte]};
        sum += difference * difference;
    }
    return sum;
}

void ReferenceSegmenter::evolve() {
    const std::int32_t processed = m_fillIndex;
    const std::int32_t count = m_fillCount;
    m_fillIndex = 1 - processed;
    if (m_smoothing)
        m_queuedSnapshot = m_queued;
    clearFillList();
    if (m_smoothing)
        m_sideCountsSnapshot = m_sideCounts;

    for (std::int32_t i = 0; i < count; ++i) {
        const Cell entry = m_lists[processed][static_cast<std::size_t>(i)];
        const std::int32_t row = entry.row;
        const std::int32_t column = entry.column;
        // Only drifted side counts can queue an edge cell; its neighbours lie outside the image.
        if (row == 0 || row == m_height - 1 || column == 0 || column == m_width - 1)
            continue;
        const double s = m_strength[at(row, column)];

        if (m_smoothing && s != 0.0 && enemyCount(row, column, s) >= kEnemyThreshold) {
            const std::uint8_t waited = m_queuedSnapshot[at(row, column)];
            if (waited > kWaitLimit) {
                double weakest = kFlipCeiling;
                for (int k = 0; k < 8; ++k) {
                    const double t = m_strength[at(row + kRowStep[k], column + kColumnStep[k])];
                    if (t * s < 0.0 && std::fabs(t) <= weakest)
                        weakest = std::fabs(t);
                }
                const double flipped = s > 0.0 ? -weakest : +weakest;
                updateSideCounts(row, column, flipped, s, true);
                m_strength[at(row, column)] = flipped;
                writeLabel(row, column, flipped);
            } else {
                enqueue(row, column);
                m_queued[at(row, column)] = static_cast<std::uint8_t>(waited + 1);
            }
            continue;
        }

        for (int k = 0; k < 8; ++k) {
            const std::int32_t nRow = row + kRowStep[k];
            const std::int32_t nColumn = column + kColumnStep[k];
            const double t = m_strength[at(nRow, nColumn)];
            if (m_smoothing && enemyCount(nRow, nColumn, s) >= kEnemyThreshold && t * s < 0.0)
                continue;
            if (!(std::fabs(t) < std::fabs(s)))
                continue;
            const int d2 = colourDistanceSquared(row, column, nRow, nColumn);
            const double g = 1.0 - d2 * kColourWeight;
            const double f = g * std::fabs(s);
            if (!(std::fabs(f) > std::fabs(t)))
                continue;
            const double conquered = s < 0.0 ? -f : f;
            m_strength[at(nRow, nColumn)] = conquered;
            if (!(t * s > 0.0))
                writeLabel(nRow, nColumn, conquered);
            updateSideCounts(nRow, nColumn, s, t, m_smoothing);
            enqueue(nRow, nColumn);
        }
    }
    m_pendingCount = m_fillCount;
}

void ReferenceSegmenter::hardBrush(std::int32_t x, std::int32_t y, std::int32_t button, std::int32_t radius) {
    const double value = button == 1 ? +1.0 : -1.0;
    const auto bound = static_cast<std::int32_t>((radius + 0.5) * (radius + 0.5));
    for (std::int32_t r = y - radius; r <= y + radius; ++r) {
        if (r < 1 || r > m_height - 2)
            continue;
        for (std::int32_t c = x - radius; c <= x + radius; ++c) {
            if (c < 1 || c > m_width - 2)
                continue;
            if ((r - y) * (r - y) + (c - x) * (c - x) > bound)
                continue;
            updateSideCounts(r, c, value, m_strength[at(r, c)], true);
            m_strength[at(r, c)] = value;
            enqueue(r, c);
            writeLabel(r, c, value);
        }
    }
}

void ReferenceSegmenter::softBrush(std::int32_t x, std::int32_t y, std::int32_t button, std::int32_t radius) {
    const std::int32_t top = std::max(y - radius, m_box.top);
    const std::int32_t bottom = std::min(y + radius, m_box.bottom);
    const std::int32_t left = std::max(x - radius, m_box.left);
    const std::int32_t right = std::min(x + radius, m_box.right);
    for (std::int32_t r = top; r <= bottom; ++r) {
        for (std::int32_t c = left; c <= right; ++c) {
            const double s = m_strength[at(r, c)];
            if (button == 1) {
                if (s < 0.0) {
                    double weaker = s + kSoftStepOtherSide;
                    if (weaker > 0.0)
                        weaker = -kSoftFloor;
                    m_strength[at(r, c)] = weaker;
                    activateNeighbours(r, c);
                } else {
                    double stronger = s + kSoftStepOwnSide;
                    if (stronger > 1.0)
                        stronger = 1.0;
                    m_strength[at(r, c)] = stronger;
                    enqueue(r, c);
                }
            } else if (button == 0) {
                if (s < 0.0) {
                    double stronger = s - kSoftStepOwnSide;
                    if (stronger < -1.0)
                        stronger = -1.0;
                    m_strength[at(r, c)] = stronger;
                    enqueue(r, c);
                } else {
                    double weaker = s - kSoftStepOtherSide;
                    if (weaker < 0.0)
                        weaker = +kSoftFloor;
                    m_strength[at(r, c)] = weaker;
                    activateNeighbours(r, c);
                }
            }
        }
    }
}

void ReferenceSegmenter::activateNeighbours(std::int32_t row, std::int32_t column) {
    for (int k = 0; k < 8; ++k) {
        const std::int32_t nRow = row + kActivateRowStep[k];
        const std::int32_t nColumn = column + kActivateColumnStep[k];
        // The position tests come first so that nothing outside the maps is read.
        if (nColumn < 1 || nColumn > m_width - 2 || nRow < 1 || nRow > m_height - 2)
            continue;
        if (!(std::fabs(m_strength[at(nRow, nColumn)]) <= 1.0))
            continue;
        if (m_queued[at(nRow, nColumn)] != 0)
            continue;
        enqueue(nRow, nColumn);
    }
}

void ReferenceSegmenter::boundaryBrush(std::int32_t x, std::int32_t y, std::int32_t radius, std::int32_t pressure) {
    const auto bound = static_cast<std::int32_t>((radius + 0.5) * (radius + 0.5));
    const std::int32_t side = 2 * pressure + 1;
    const std::int32_t majority = (side * side - 1) / 2 + 2;
    for (std::int32_t r = y - radius; r <= y + radius; ++r) {
        for (std::int32_t c = x - radius; c <= x + radius; ++c) {
            if (r < 2 || r > m_height - 3 || c < 2 || c > m_width - 3)
                continue;
            if ((r - y) * (r - y) + (c - x) * (c - x) > bound)
                continue;
            const double s = m_strength[at(r, c)];
            std::int32_t positive = 0;
            std::int32_t other = 0;
            for (std::int32_t wr = std::max(r - pressure, 2); wr <= std::min(r + pressure, m_height - 2); ++wr) {
                for (std::int32_t wc = std::max(c - pressure, 2); wc <= std::min(c + pressure, m_width - 2); ++wc) {
                    if (m_strength[at(wr, wc)] > 0.0)
                        ++positive;
                    else
                        ++other;
                }
            }
            double flipped = 0.0;
            if (positive >= majority && s <= 0.0) {
                updateSideCounts(r, c, +1.0, s, false);
                flipped = +kBoundaryStrength;
            } else if (other >= majority && s > 0.0) {
                updateSideCounts(r, c, -1.0, s, false);
                flipped = -kBoundaryStrength;
            } else {
                continue;
            }
            m_strength[at(r, c)] = flipped;
            writeLabel(r, c, flipped);
        }
    }
}

std::vector<std::uint8_t> ReferenceSegmenter::exportMask() const {
    std::vector<std::uint8_t> mask(m_strength.size() * 3, 0);
    for (std::size_t cell = 0; cell < m_strength.size(); ++cell) {
        const std::uint8_t value = m_strength[cell] > 0.0 ? 255 : 0;
        mask[cell * 3] = value;
        mask[cell * 3 + 1] = value;
        mask[cell * 3 + 2] = value;
    }
    return mask;
}

}  // namespace velmora::reference

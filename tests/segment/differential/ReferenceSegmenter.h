#pragma once

#include <cstdint>
#include <vector>

namespace velmora::reference {

struct Cell {
    std::int32_t row;
    std::int32_t column;
};

struct Notification {
    std::int32_t row;
    std::int32_t column;
    std::int32_t label;

    bool operator==(const Notification&) const = default;
};

struct Box {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

// The segmentation engine written as plainly as possible: whole-map clears, whole-map snapshot
// copies, no bookkeeping of touched cells. It is the oracle the fast engine must match to the bit,
// so every loop visits cells in the documented order and every test is computed as written.
//
// Maps are row-major vectors of width * height cells. The image is packed, three bytes per pixel.
class ReferenceSegmenter {
public:
    ReferenceSegmenter();

    void setSmoothing(bool on) { m_smoothing = on; }
    void initialize(std::int32_t width, std::int32_t height, const std::vector<std::uint8_t>& image);
    // `seeds` is packed, one byte per cell, of the given size.
    void applySeeds(std::int32_t seedWidth, std::int32_t seedHeight, const std::vector<std::uint8_t>& seeds);
    void evolve();

    void hardBrush(std::int32_t x, std::int32_t y, std::int32_t button, std::int32_t radius);
    void softBrush(std::int32_t x, std::int32_t y, std::int32_t button, std::int32_t radius);
    void boundaryBrush(std::int32_t x, std::int32_t y, std::int32_t radius, std::int32_t pressure);
    void activateNeighbours(std::int32_t row, std::int32_t column);

    // Three bytes per pixel, packed: 255 where the strength is greater than 0, else 0.
    std::vector<std::uint8_t> exportMask() const;

    std::int32_t width() const { return m_width; }
    std::int32_t height() const { return m_height; }
    const std::vector<double>& strengths() const { return m_strength; }
    const std::vector<std::uint8_t>& labels() const { return m_labels; }
    // Low byte: neighbours of positive strength; high byte: neighbours of negative strength.
    const std::vector<std::uint16_t>& sideCounts() const { return m_sideCounts; }
    const std::vector<std::uint8_t>& queued() const { return m_queued; }
    const std::vector<Cell>& fillList() const { return m_lists[m_fillIndex]; }
    std::int32_t fillCount() const { return m_fillCount; }
    std::int32_t fillIndex() const { return m_fillIndex; }
    std::int32_t pendingCount() const { return m_pendingCount; }
    Box box() const { return m_box; }
    bool smoothing() const { return m_smoothing; }

    // Overwrites one strength without any of the engine's bookkeeping.
    void plantStrength(std::int32_t row, std::int32_t column, double strength) {
        m_strength[at(row, column)] = strength;
    }

    // Every label write since the last call, in order.
    std::vector<Notification> takeNotifications();

private:
    std::size_t at(std::int32_t row, std::int32_t column) const;
    std::uint8_t lowByte(std::int32_t row, std::int32_t column) const;
    std::uint8_t highByte(std::int32_t row, std::int32_t column) const;
    void addToBytes(std::int32_t row, std::int32_t column, std::int8_t lowDelta, std::int8_t highDelta);

    void enqueue(std::int32_t row, std::int32_t column);
    void clearFillList();
    void clearState();
    void setFrame(Box rectangle);
    void updateSideCounts(std::int32_t row, std::int32_t column, double newStrength, double oldStrength,
                          bool queueCandidates);
    int enemyCount(std::int32_t row, std::int32_t column, double strength) const;
    int colourDistanceSquared(std::int32_t row, std::int32_t column, std::int32_t otherRow,
                              std::int32_t otherColumn) const;
    void writeLabel(std::int32_t row, std::int32_t column, double strength);

    std::int32_t m_width = 1;
    std::int32_t m_height = 1;
    std::vector<std::uint8_t> m_image;
    std::vector<double> m_strength;
    std::vector<std::uint8_t> m_labels;
    std::vector<std::uint8_t> m_queued;
    std::vector<std::uint8_t> m_queuedSnapshot;
    std::vector<std::uint16_t> m_sideCounts;
    std::vector<std::uint16_t> m_sideCountsSnapshot;
    std::vector<Cell> m_lists[2];
    std::int32_t m_fillCount = 0;
    std::int32_t m_fillIndex = 0;
    std::int32_t m_pendingCount = 0;
    Box m_box;
    bool m_smoothing = false;
    std::vector<Notification> m_notifications;
};

}  // namespace velmora::reference

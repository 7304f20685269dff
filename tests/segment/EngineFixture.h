#pragma once

#include "image/ColorImage.h"
#include "image/PixelLayout.h"
#include "segment/Segmenter.h"

#include <array>
#include <string>
#include <vector>

namespace velmora::testing {

struct Notification {
    std::int32_t row, column, label;
    bool operator==(const Notification&) const = default;
};

class RecordingListener : public ViewListener {
public:
    void invoke(std::intptr_t row, std::intptr_t column, std::intptr_t label) override {
        calls.push_back(
            {static_cast<std::int32_t>(row), static_cast<std::int32_t>(column), static_cast<std::int32_t>(label)});
    }
    std::vector<Notification> calls;
};

// An engine on a uniform image with its label raster and listener, seeded from rows of digits.
struct Engine {
    ColorImage image;
    ColorImage labels;
    ColorImage seeds;
    RecordingListener listener;
    Segmenter segmenter;

    Engine(std::int32_t width, std::int32_t height, std::array<std::uint8_t, 3> colour = {100, 100, 100}) {
        image.create(width, height, FormatBgr, Depth8, RowOrderTopDown);
        for (std::int32_t y = 0; y < height; ++y)
            for (std::int32_t x = 0; x < width; ++x)
                setColour(x, y, colour);
        labels.create(width, height, FormatGray, Depth8, RowOrderTopDown);
        seeds.create(width, height, FormatGray, Depth8, RowOrderTopDown);
        segmenter.setChangeListener(&listener);
        segmenter.setLabelRaster(&labels);
        segmenter.initialize(&image);
    }

    void setColour(std::int32_t x, std::int32_t y, std::array<std::uint8_t, 3> colour) {
        for (int i = 0; i < 3; ++i)
            image.rows[y][3 * x + i] = colour[static_cast<std::size_t>(i)];
    }

    // One string per row, one digit per cell: the seed value.
    void seed(const std::vector<std::string>& rows) {
        for (std::size_t y = 0; y < rows.size(); ++y)
            for (std::size_t x = 0; x < rows[y].size(); ++x)
                seeds.rows[y][x] = static_cast<std::uint8_t>(rows[y][x] - '0');
        segmenter.applySeeds(seeds);
    }

    double strength(std::int32_t row, std::int32_t column) const { return segmenter.strengthAt(row, column); }
    std::uint8_t label(std::int32_t row, std::int32_t column) const { return labels.rows[row][column]; }

    std::vector<CellPos> queuedCells() const {
        std::vector<CellPos> cells;
        for (std::int32_t i = 0; i < segmenter.fillCount(); ++i)
            cells.push_back(segmenter.fillCell(i));
        return cells;
    }
};

}  // namespace velmora::testing

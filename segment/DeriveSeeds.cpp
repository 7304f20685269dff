#include "segment/Marks.h"

#include "image/RowBands.h"
#include "segment/Segmenter.h"

#include <vector>

namespace velmora {

void deriveSeeds(const Raster& markMap, Raster& seedMap) {
    if (!markMap.valid || !seedMap.valid || markMap.pixelSize() != 1 || seedMap.pixelSize() != 1 ||
        markMap.width != seedMap.width || markMap.height != seedMap.height)
        return;
    const std::int32_t width = seedMap.width;
    const std::int32_t height = seedMap.height;
    const auto rowLength = static_cast<std::size_t>(width);

    // Rows are independent: each band works on its own, on several threads for large maps.
    forEachRowBand(width, height, [&](std::int32_t first, std::int32_t end) {
        // near[c] of a row: some pixel of columns c - 1 to c + 1 of that row is highlight.
        std::vector<std::uint8_t> near(rowLength * 3, 0);
        auto nearRow = [&](std::int32_t row) { return near.data() + static_cast<std::size_t>(row % 3) * rowLength; };
        auto prepareRow = [&](std::int32_t row) {
            const std::uint8_t* marks = markMap.rows[row];
            std::uint8_t* out = nearRow(row);
            for (std::int32_t column = 0; column < width; ++column) {
                std::uint8_t hit = marks[column] == MarkHighlight;
                if (column > 0)
                    hit |= marks[column - 1] == MarkHighlight;
                if (column + 1 < width)
                    hit |= marks[column + 1] == MarkHighlight;
                out[column] = hit;
            }
        };

        if (first > 0)
            prepareRow(first - 1);
        prepareRow(first);
        for (std::int32_t row = first; row < end; ++row) {
            if (row + 1 < height)
                prepareRow(row + 1);
            const std::uint8_t* middle = nearRow(row);
            const std::uint8_t* above = row > 0 ? nearRow(row - 1) : middle;
            const std::uint8_t* below = row + 1 < height ? nearRow(row + 1) : middle;
            const std::uint8_t* marks = markMap.rows[row];
            std::uint8_t* seeds = seedMap.rows[row];
            for (std::int32_t column = 0; column < width; ++column) {
                const std::uint8_t mark = marks[column];
                const bool filled = mark == MarkFill;
                if (mark == MarkHighlight)
                    seeds[column] = SeedNone;
                else if (middle[column] | above[column] | below[column])
                    seeds[column] = filled ? SeedObjectEdge : SeedBackgroundEdge;
                else
                    seeds[column] = filled ? SeedObject : SeedBackground;
            }
        }
    });
}

}  // namespace velmora

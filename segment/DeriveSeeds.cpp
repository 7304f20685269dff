#include "segment/Marks.h"

#include "image/Prefault.h"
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
        // Every byte of the band's seed rows is written, most often into new memory.
        prefaultRows(seedMap, first, end);
        // near[c] of a row: some pixel of columns c - 1 to c + 1 of that row is highlight.
        std::vector<std::uint8_t> near(rowLength * 3, 0);
        auto nearRow = [&](std::int32_t row) { return near.data() + static_cast<std::size_t>(row % 3) * rowLength; };
        // The row's highlight, one zero column on either side: the loops need no edge tests, so
        // that they run on whole vectors.
        std::vector<std::uint8_t> hits(rowLength + 2, 0);
        // NOTE: the row length is a local and the rows are restrict: byte stores could otherwise
        // alias anything, and the loops would reload their bound and stay scalar.
        auto prepareRow = [&hits, &markMap, &nearRow, width](std::int32_t row) {
            const std::int32_t length = width;
            const std::uint8_t* __restrict marks = markMap.rows[row];
            std::uint8_t* __restrict hit = hits.data() + 1;
            for (std::int32_t column = 0; column < length; ++column)
                hit[column] = marks[column] == MarkHighlight;
            std::uint8_t* __restrict out = nearRow(row);
            for (std::int32_t column = 0; column < length; ++column)
                out[column] = static_cast<std::uint8_t>(hit[column - 1] | hit[column] | hit[column + 1]);
        };

        if (first > 0)
            prepareRow(first - 1);
        prepareRow(first);
        for (std::int32_t row = first; row < end; ++row) {
            if (row + 1 < height)
                prepareRow(row + 1);
            const std::uint8_t* __restrict middle = nearRow(row);
            const std::uint8_t* __restrict above = row > 0 ? nearRow(row - 1) : middle;
            const std::uint8_t* __restrict below = row + 1 < height ? nearRow(row + 1) : middle;
            const std::uint8_t* __restrict marks = markMap.rows[row];
            std::uint8_t* __restrict seeds = seedMap.rows[row];
            const std::int32_t length = width;
            // Fill is the object, the rest background; a fixed seed is two above its edge seed, and
            // highlight takes no seed.
            for (std::int32_t column = 0; column < length; ++column) {
                const std::uint8_t mark = marks[column];
                const auto nearHighlight = static_cast<std::uint8_t>(middle[column] | above[column] | below[column]);
                const auto background = static_cast<std::uint8_t>(mark != MarkFill);
                const auto seed = static_cast<std::uint8_t>(background + 2 * (1 - nearHighlight));
                seeds[column] = mark == MarkHighlight ? SeedNone : seed;
            }
        }
    });
}

}  // namespace velmora

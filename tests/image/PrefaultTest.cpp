#include "image/ColorImage.h"
#include "image/Grid.h"
#include "image/PixelLayout.h"
#include "image/Prefault.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace velmora {
namespace {

void fillPattern(Raster& raster) {
    for (std::int32_t y = 0; y < raster.height; ++y)
        for (std::size_t x = 0; x < raster.packedRowBytes(); ++x)
            raster.rows[y][x] = static_cast<std::uint8_t>(y * 31 + static_cast<std::int32_t>(x) * 7 + 1);
}

void expectPattern(const Raster& raster) {
    for (std::int32_t y = 0; y < raster.height; ++y)
        for (std::size_t x = 0; x < raster.packedRowBytes(); ++x)
            ASSERT_EQ(raster.rows[y][x], static_cast<std::uint8_t>(y * 31 + static_cast<std::int32_t>(x) * 7 + 1))
                << "row " << y << ", byte " << x;
}

// Faulting pages in changes no byte, whatever the row order, the padding of the rows and the
// bands asked for, including bands past the raster and empty ones; a row table that is not evenly
// spaced is left alone.
TEST(Prefault, LeavesEveryByteAsItWas) {
    Grid bottomUp;
    bottomUp.create(3000, 40, FormatGray, Depth8, RowOrderBottomUp);
    ColorImage padded;
    padded.create(1001, 30, FormatBgr, Depth8, RowOrderTopDown);
    Grid swapped;
    swapped.create(5000, 6, FormatGray, Depth8, RowOrderTopDown);
    std::swap(swapped.rows[1], swapped.rows[4]);
    for (Raster* raster : std::vector<Raster*>{&bottomUp, &padded, &swapped}) {
        ASSERT_TRUE(raster->valid);
        fillPattern(*raster);
        const std::int32_t height = raster->height;
        for (const auto& [first, end] : std::vector<std::pair<std::int32_t, std::int32_t>>{
                 {0, height}, {0, 1}, {height - 1, height}, {2, 5}, {3, 3}, {5, 2}, {-1, 4}, {0, height + 1}})
            prefaultRows(*raster, first, end);
        prefaultForWrite(raster->rows[0], 0);
        expectPattern(*raster);
    }
}

}  // namespace
}  // namespace velmora

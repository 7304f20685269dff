#include "segment/Marks.h"

#include <cstddef>
#include <memory>

namespace velmora {

FillResult fillMarkRegion(Raster& markMap, std::int32_t row, std::int32_t column) {
    if (!markMap.valid || markMap.pixelSize() != 1 || row < 0 || column < 0 || row >= markMap.height ||
        column >= markMap.width)
        return FillResult::Nothing;
    const std::uint8_t old = markMap.rows[row][column];
    if (old == MarkHighlight)
        return FillResult::Nothing;
    const std::uint8_t value = old == MarkNone ? MarkFill : MarkNone;

    // Every pixel enters the queue at most once, because it takes the new value as it enters.
    const std::size_t capacity = static_cast<std::size_t>(markMap.width) * static_cast<std::size_t>(markMap.height);
    const auto queueRows = std::make_unique_for_overwrite<std::int32_t[]>(capacity);
    const auto queueColumns = std::make_unique_for_overwrite<std::int32_t[]>(capacity);
    std::size_t tail = 0;
    auto take = [&](std::int32_t r, std::int32_t c) {
        markMap.rows[r][c] = value;
        queueRows[tail] = r;
        queueColumns[tail] = c;
        ++tail;
    };

    take(row, column);
    for (std::size_t head = 0; head < tail; ++head) {
        const std::int32_t r = queueRows[head];
        const std::int32_t c = queueColumns[head];
        std::uint8_t* line = markMap.rows[r];
        for (std::int32_t left = c - 1; left >= 0 && line[left] == old; --left)
            take(r, left);
        for (std::int32_t right = c + 1; right < markMap.width && line[right] == old; ++right)
            take(r, right);
        for (std::int32_t up = r - 1; up >= 0 && markMap.rows[up][c] == old; --up)
            take(up, c);
        for (std::int32_t down = r + 1; down < markMap.height && markMap.rows[down][c] == old; ++down)
            take(down, c);
    }
    return old == MarkNone ? FillResult::Filled : FillResult::Emptied;
}

}  // namespace velmora

#include "segment/Marks.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <new>

namespace velmora {

FillResult fillMarkRegion(Raster& markMap, std::int32_t row, std::int32_t column) {
    if (!markMap.valid || markMap.pixelSize() != 1 || row < 0 || column < 0 || row >= markMap.height ||
        column >= markMap.width)
        return FillResult::Nothing;
    const std::uint8_t old = markMap.rows[row][column];
    if (old == MarkHighlight)
        return FillResult::Nothing;
    const std::uint8_t value = old == MarkNone ? MarkFill : MarkNone;

    // Every pixel enters the queue at most once, because it takes the new value as it enters. The
    // queue holds pixel indices (row × width + column): a 32-bit entry, as a mark map is at most
    // 32767 pixels on each side, where a pair of coordinates would take twice the memory.
    const auto width = static_cast<std::size_t>(markMap.width);
    const std::size_t capacity = width * static_cast<std::size_t>(markMap.height);
    if (capacity > std::numeric_limits<std::uint32_t>::max())
        return FillResult::Nothing;
    // NOTE: this runs in the dialog's mouse handling, where an exception could only abort: without
    // memory for the queue the fill does not happen and the marks stay as they were.
    const std::unique_ptr<std::uint32_t[]> queue(new (std::nothrow) std::uint32_t[capacity]);
    if (!queue)
        return FillResult::Nothing;
    std::size_t tail = 0;
    auto take = [&](std::int32_t r, std::int32_t c) {
        markMap.rows[r][c] = value;
        queue[tail++] = static_cast<std::uint32_t>(static_cast<std::size_t>(r) * width + static_cast<std::size_t>(c));
    };

    take(row, column);
    for (std::size_t head = 0; head < tail; ++head) {
        const auto r = static_cast<std::int32_t>(queue[head] / width);
        const auto c = static_cast<std::int32_t>(queue[head] % width);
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

#include "bench/scene/SceneMarks.h"

#include "segment/Marks.h"

#include <algorithm>
#include <cstring>

namespace velmora::scene::detail {

namespace {

// Half the span of each row of a dab disc: |dx| <= radius and dx^2 + dy^2 <= (radius + 0.5)^2
// truncated, the highlighter's own disc.
std::vector<std::int32_t> discSpans(std::int32_t radius) {
    const auto bound = static_cast<std::int64_t>((radius + 0.5) * (radius + 0.5));
    std::vector<std::int32_t> spans;
    for (std::int32_t dy = -radius; dy <= radius; ++dy) {
        std::int32_t half = radius;
        while (static_cast<std::int64_t>(half) * half + static_cast<std::int64_t>(dy) * dy > bound)
            --half;
        spans.push_back(half);
    }
    return spans;
}

}  // namespace

void paintMarks(Scene& scene, std::int32_t radius) {
    const std::int32_t width = scene.width;
    const std::int32_t height = scene.height;
    const auto rowLength = static_cast<std::size_t>(width);
    scene.marks.assign(scene.truth.size(), MarkNone);
    radius = std::max(radius, 0);

    // The pixels on either side of the outline: those with a 4-neighbour of the other kind.
    std::vector<std::uint8_t> beside(scene.truth.size(), 0);
    for (std::int32_t y = 0; y < height; ++y) {
        const std::uint8_t* truth = scene.truth.data() + static_cast<std::size_t>(y) * rowLength;
        std::uint8_t* mark = beside.data() + static_cast<std::size_t>(y) * rowLength;
        for (std::int32_t x = 0; x + 1 < width; ++x)
            if (truth[x] != truth[x + 1])
                mark[x] = mark[x + 1] = 1;
        if (y + 1 < height)
            for (std::int32_t x = 0; x < width; ++x)
                if (truth[x] != truth[x + static_cast<std::ptrdiff_t>(width)])
                    mark[x] = mark[x + static_cast<std::ptrdiff_t>(width)] = 1;
    }

    const std::vector<std::int32_t> spans = discSpans(radius);
    for (std::int32_t y = 0; y < height; ++y) {
        const std::uint8_t* row = beside.data() + static_cast<std::size_t>(y) * rowLength;
        for (std::int32_t x = 0; x < width; ++x) {
            if (row[x] == 0)
                continue;
            for (std::int32_t dy = -radius; dy <= radius; ++dy) {
                const std::int32_t r = y + dy;
                if (r < 0 || r >= height)
                    continue;
                const std::int32_t half = spans[static_cast<std::size_t>(dy + radius)];
                const std::int32_t left = std::max(x - half, 0);
                const std::int32_t right = std::min(x + half, width - 1);
                std::uint8_t* marks = scene.marks.data() + static_cast<std::size_t>(r) * rowLength;
                std::memset(marks + left, MarkHighlight, static_cast<std::size_t>(right - left + 1));
            }
        }
    }

    for (std::size_t i = 0; i < scene.marks.size(); ++i)
        if (scene.truth[i] != 0 && scene.marks[i] != MarkHighlight)
            scene.marks[i] = MarkFill;
}

}  // namespace velmora::scene::detail

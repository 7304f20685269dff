#include "host/SoftEdge.h"

#include "host/GuidedTile.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

namespace velmora::host {

namespace {

constexpr std::int32_t kTileSize = 64;
constexpr unsigned kMostThreads = 8;

// Runs `work(worker, index)` for every index below `count`, each once, on up to `threads` threads,
// where `worker` is the state `makeWorker()` gave the thread. Helpers that cannot be created
// (no memory for a stack, a thread limit reached) leave their share to the others.
template <typename MakeWorker, typename Work>
void forEachIndex(std::size_t count, unsigned threads, MakeWorker makeWorker, Work work) {
    std::atomic<std::size_t> next{0};
    const auto drain = [&] {
        auto worker = makeWorker();
        for (std::size_t index = next++; index < count; index = next++)
            work(worker, index);
    };
    std::vector<std::jthread> helpers;
    try {
        for (unsigned helper = 1; helper < threads && helper < count; ++helper)
            helpers.emplace_back(drain);
    } catch (const std::system_error&) {
    }
    drain();
}

unsigned threadsToUse(unsigned asked) {
    if (asked != 0)
        return asked;
    return std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
}

// The tiles that a pixel within `radius` of the outline can fall in: those within reach of a tile
// where two neighbouring pixels of the mask differ.
std::vector<gdi::Rect> tilesAlongOutline(const std::vector<std::uint8_t>& mask, std::int32_t width, std::int32_t height,
                                         int radius, unsigned threads) {
    const std::int32_t columns = (width + kTileSize - 1) / kTileSize;
    const std::int32_t rows = (height + kTileSize - 1) / kTileSize;
    const auto tileOf = [&](std::int32_t column, std::int32_t row) {
        return gdi::Rect{column * kTileSize, row * kTileSize, std::min(width, (column + 1) * kTileSize),
                         std::min(height, (row + 1) * kTileSize)};
    };
    std::vector<std::uint8_t> outline(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
    // The scan needs no state of its own.
    forEachIndex(
        outline.size(), threads, [] { return 0; },
        [&](int, std::size_t index) {
            const gdi::Rect tile =
                tileOf(static_cast<std::int32_t>(index % columns), static_cast<std::int32_t>(index / columns));
            for (std::int32_t y = tile.top; y < tile.bottom && !outline[index]; ++y) {
                const std::uint8_t* row = mask.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
                const std::uint8_t* below = y + 1 < height ? row + width : row;
                for (std::int32_t x = tile.left; x < tile.right; ++x) {
                    const bool object = row[x] != 0;
                    if ((x + 1 < width && (row[x + 1] != 0) != object) || (below[x] != 0) != object) {
                        outline[index] = 1;
                        break;
                    }
                }
            }
        });
    const std::int32_t reach = (radius + 1 + kTileSize - 1) / kTileSize;
    std::vector<gdi::Rect> tiles;
    for (std::int32_t row = 0; row < rows; ++row)
        for (std::int32_t column = 0; column < columns; ++column) {
            bool near = false;
            for (std::int32_t r = std::max(0, row - reach); r <= std::min(rows - 1, row + reach) && !near; ++r)
                for (std::int32_t c = std::max(0, column - reach); c <= std::min(columns - 1, column + reach) && !near;
                     ++c)
                    near = outline[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) +
                                   static_cast<std::size_t>(c)] != 0;
            if (near)
                tiles.push_back(tileOf(column, row));
        }
    return tiles;
}

}  // namespace

std::vector<std::uint8_t> softEdgeMatte(const SoftEdgePixels& image, const std::vector<std::uint8_t>& mask, int radius,
                                        const std::uint8_t* band, unsigned threads) {
    radius = std::clamp(radius, kLeastSoftEdgeRadius, kMostSoftEdgeRadius);
    threads = threadsToUse(threads);
    std::vector<std::uint8_t> alpha(mask.size());
    std::transform(mask.begin(), mask.end(), alpha.begin(),
                   [](std::uint8_t value) -> std::uint8_t { return value != 0 ? 255 : 0; });
    const std::vector<gdi::Rect> tiles = tilesAlongOutline(mask, image.width, image.height, radius, threads);
    forEachIndex(
        tiles.size(), threads, [&] { return GuidedTile(image, mask.data(), band, radius); },
        [&](GuidedTile& worker, std::size_t index) { worker.run(tiles[index], alpha.data()); });
    return alpha;
}

std::vector<std::uint8_t> maskWithoutFrame(const std::vector<std::uint8_t>& mask, std::int32_t width,
                                           const pluginapi::Rect16& area) {
    std::vector<std::uint8_t> unframed = mask;
    if (area.right - area.left < 3 || area.bottom - area.top < 3)
        return unframed;
    const auto at = [width](std::int32_t x, std::int32_t y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    };
    const auto inward = [&](std::int32_t x, std::int32_t y) {
        const std::int32_t nx = std::clamp<std::int32_t>(x, area.left + 1, area.right - 2);
        const std::int32_t ny = std::clamp<std::int32_t>(y, area.top + 1, area.bottom - 2);
        unframed[at(x, y)] = mask[at(nx, ny)];
    };
    for (std::int32_t x = area.left; x < area.right; ++x) {
        inward(x, area.top);
        inward(x, area.bottom - 1);
    }
    for (std::int32_t y = area.top + 1; y < area.bottom - 1; ++y) {
        inward(area.left, y);
        inward(area.right - 1, y);
    }
    return unframed;
}

std::vector<std::uint8_t> softEdgeMatte(const DocumentImage& document, const std::vector<std::uint8_t>& mask,
                                        const pluginapi::Rect16& area, int radius) {
    const SoftEdgePixels pixels{document.pixels.data(), document.width, document.height, document.rowBytes(),
                                document.planes};
    const std::vector<std::uint8_t> unframed = maskWithoutFrame(mask, document.width, area);
    const bool whole =
        area.left == 0 && area.top == 0 && area.right == document.width && area.bottom == document.height;
    if (whole)
        return softEdgeMatte(pixels, unframed, radius);
    std::vector<std::uint8_t> inside(mask.size(), 0);
    for (std::int32_t y = area.top; y < area.bottom; ++y)
        std::fill_n(inside.begin() + static_cast<std::ptrdiff_t>(y) * document.width + area.left,
                    area.right - area.left, 1);
    return softEdgeMatte(pixels, unframed, radius, inside.data());
}

}  // namespace velmora::host

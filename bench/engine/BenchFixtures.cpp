#include "bench/engine/BenchFixtures.h"

#include "image/PixelLayout.h"
#include "segment/Marks.h"

#include <cstdlib>

namespace velmora::bench {

namespace {

// A different scene from the photo-sized ones, small enough to tile.
constexpr std::uint32_t kTileSeed = 7;

std::unique_ptr<SceneCase> g_sceneCase;
std::unique_ptr<TiledFront> g_tiledFront;

void releaseFixtures() {
    g_sceneCase.reset();
    g_tiledFront.reset();
}

bool createGrey(ColorImage& image, Size size) {
    image.create(size.width, size.height, FormatGray, Depth8, RowOrderTopDown);
    return image.valid;
}

}  // namespace

std::int32_t evolveToRest(Segmenter& engine, std::int32_t limit) {
    std::int32_t generations = 0;
    do {
        engine.evolve();
        ++generations;
    } while (engine.pendingCount() != 0 && generations < limit);
    return generations;
}

std::unique_ptr<SceneCase> makeSceneCase(Size size) {
    auto made = std::make_unique<SceneCase>();
    made->scene = scene::makeScene(size.width, size.height, kSceneSeed);
    if (!scene::loadColorImage(made->scene, made->image) || !scene::loadMarkMap(made->scene, made->markMap) ||
        !createGrey(made->seedMap, size) || !createGrey(made->labels, size))
        std::abort();
    return made;
}

SceneCase& sceneCase(Size size) {
    if (g_sceneCase && g_sceneCase->scene.width == size.width && g_sceneCase->scene.height == size.height)
        return *g_sceneCase;
    releaseFixtures();
    g_sceneCase = makeSceneCase(size);
    return *g_sceneCase;
}

double labelErrorPercent(const SceneCase& scene) {
    std::size_t wrong = 0;
    const std::int32_t width = scene.scene.width;
    for (std::int32_t y = 0; y < scene.scene.height; ++y) {
        const std::uint8_t* labels = scene.labels.rows[y];
        const std::uint8_t* truth =
            scene.scene.truth.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (std::int32_t x = 0; x < width; ++x)
            wrong += labels[x] != truth[x] ? 1u : 0u;
    }
    return 100.0 * static_cast<double>(wrong) / static_cast<double>(scene.scene.truth.size());
}

TiledFront::TiledFront(Size size) : m_size(size), m_engine(std::make_unique<Segmenter>()) {
    const scene::Scene tile = scene::makeScene(kTileSize, kTileSize, kTileSeed);
    ColorImage markMap;
    m_image.create(size.width, size.height, FormatBgr, Depth8, RowOrderTopDown);
    if (!m_image.valid || !createGrey(markMap, size) || !createGrey(m_seedMap, size) || !createGrey(m_labels, size))
        std::abort();
    for (std::int32_t y = 0; y < size.height; ++y) {
        const std::size_t tileRow = static_cast<std::size_t>(y % kTileSize) * kTileSize;
        std::uint8_t* pixel = m_image.rows[y];
        std::uint8_t* mark = markMap.rows[y];
        for (std::int32_t x = 0; x < size.width; ++x, pixel += 3) {
            const std::size_t source = tileRow + static_cast<std::size_t>(x % kTileSize);
            pixel[0] = tile.rgb[3 * source + 2];
            pixel[1] = tile.rgb[3 * source + 1];
            pixel[2] = tile.rgb[3 * source];
            mark[x] = tile.marks[source];
        }
    }
    deriveSeeds(markMap, m_seedMap);

    // The edge seeds of one whole tile, in the row-major order in which seeding queues them; then
    // they become fixed seeds of the same sign everywhere, so that seeding queues nothing.
    for (std::int32_t y = 0; y < kTileSize && y < size.height; ++y)
        for (std::int32_t x = 0; x < kTileSize && x < size.width; ++x) {
            const std::uint8_t seed = m_seedMap.rows[y][x];
            if (seed == SeedObjectEdge || seed == SeedBackgroundEdge)
                m_edgeCells.push_back({y, x, seed == SeedObjectEdge ? 1 : 0});
        }
    for (std::int32_t y = 0; y < size.height; ++y) {
        std::uint8_t* seeds = m_seedMap.rows[y];
        for (std::int32_t x = 0; x < size.width; ++x) {
            if (seeds[x] == SeedObjectEdge)
                seeds[x] = SeedObject;
            else if (seeds[x] == SeedBackgroundEdge)
                seeds[x] = SeedBackground;
        }
    }
    for (std::int32_t row = 0; row + kTileSize <= size.height; row += kTileSize)
        for (std::int32_t column = 0; column + kTileSize <= size.width; column += kTileSize)
            m_tiles.push_back({row, column});

    m_engine->setLabelRaster(&m_labels);
    m_engine->initialize(&m_image);
    reseed();
}

void TiledFront::reseed() {
    m_engine->applySeeds(m_seedMap);
    m_nextTile = 0;
    m_mapsFilled = false;
}

void TiledFront::activateNextTile(bool warm) {
    if (m_nextTile == m_tiles.size())
        reseed();
    const TileOrigin origin = m_tiles[m_nextTile++];
    if (warm) {
        // As the generations before it would have, the whole maps filled in once after seeding.
        if (!m_mapsFilled)
            m_engine->strength();
        m_mapsFilled = true;
        std::uint64_t sum = 0;
        double strengths = 0.0;
        for (std::int32_t y = origin.row; y < origin.row + kTileSize; ++y) {
            const std::uint8_t* pixels = m_image.rows[y] + 3 * static_cast<std::size_t>(origin.column);
            for (std::size_t i = 0; i < 3 * static_cast<std::size_t>(kTileSize); i += 16)
                sum += pixels[i];
            // The engine's own maps, through its accessors: the inspection copies are other memory.
            for (std::int32_t x = origin.column; x < origin.column + kTileSize; ++x) {
                strengths += m_engine->strengthAt(y, x);
                sum += m_engine->positiveNeighbours(y, x) + m_engine->queuedAt(y, x);
            }
        }
        benchmark::DoNotOptimize(strengths);
        benchmark::DoNotOptimize(sum);
    }
    // A radius-0 hard dab on a seed of its own sign changes nothing but queues the cell.
    for (const EdgeCell& cell : m_edgeCells)
        m_engine->hardBrush(origin.column + cell.column, origin.row + cell.row, cell.button, 0);
}

TiledFront& tiledFront(Size size) {
    if (g_tiledFront && g_tiledFront->size().width == size.width && g_tiledFront->size().height == size.height)
        return *g_tiledFront;
    releaseFixtures();
    g_tiledFront = std::make_unique<TiledFront>(size);
    return *g_tiledFront;
}

}  // namespace velmora::bench

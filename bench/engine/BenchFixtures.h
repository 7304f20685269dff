#pragma once

#include "bench/Stopwatch.h"
#include "bench/scene/Scene.h"
#include "image/ColorImage.h"
#include "segment/Segmenter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace velmora::bench {

// Photo proportions (3:2) of the sizes the figures are quoted for.
struct Size {
    std::int32_t width;
    std::int32_t height;
};
inline constexpr Size kOneMegapixel{1224, 816};
inline constexpr Size kSixMegapixels{3000, 2000};
inline constexpr Size kTwelveMegapixels{4240, 2832};
inline constexpr Size kTwentyFourMegapixels{6000, 4000};

inline constexpr std::uint32_t kSceneSeed = 1;
// The command-line tool's default limit of generations; the band cases rest after a few dozen.
inline constexpr std::int32_t kGenerationLimit = 100000;

// Generations until nothing is pending (at least one); returns how many ran.
std::int32_t evolveToRest(Segmenter& engine, std::int32_t limit = kGenerationLimit);

// A scene of one size loaded into the rasters the engine and the tool use.
struct SceneCase {
    scene::Scene scene;
    ColorImage image;
    ColorImage markMap;
    ColorImage seedMap;
    ColorImage labels;
};
std::unique_ptr<SceneCase> makeSceneCase(Size size);
// Kept until another scene case or tiled front is asked for, so that repetitions and neighbouring
// benchmarks of one size share it while only one large fixture holds memory at a time.
SceneCase& sceneCase(Size size);

// Share of pixels whose label differs from the scene's truth, in percent: a check that the
// timed run did segment the object.
double labelErrorPercent(const SceneCase& scene);

// An image tiled with one small band scene, seeded with every tile's edge seeds made fixed
// seeds: nothing is queued until `activate` queues the edge seeds of one tile, after which the
// next generation is exactly that tile's first generation. Every tile is alike, so the same front
// can be replayed on any image size, one untouched tile at a time.
class TiledFront {
public:
    static constexpr std::int32_t kTileSize = 256;

    explicit TiledFront(Size size);

    Segmenter& engine() { return *m_engine; }
    Size size() const { return m_size; }
    std::int32_t frontCells() const { return static_cast<std::int32_t>(m_edgeCells.size()); }

    // Queues the edge seeds of the next untouched tile, reseeding the whole image first when every
    // tile has been used. With `warm`, first reads the tile's part of the image and of the maps,
    // as the generations before it would have.
    void activateNextTile(bool warm);

    // Seeds the whole image again: every tile untouched, nothing queued.
    void reseed();

private:
    struct EdgeCell {
        std::int32_t row;
        std::int32_t column;
        std::int32_t button;  // 1 object, 0 background
    };
    struct TileOrigin {
        std::int32_t row;
        std::int32_t column;
    };

    Size m_size;
    ColorImage m_image;
    ColorImage m_labels;
    ColorImage m_seedMap;
    std::unique_ptr<Segmenter> m_engine;
    std::vector<EdgeCell> m_edgeCells;  // row-major, relative to a tile's origin
    std::vector<TileOrigin> m_tiles;
    std::size_t m_nextTile = 0;
    // The warm runs' whole maps have been filled in since the last seeding.
    bool m_mapsFilled = false;
};
// Kept as sceneCase keeps its scene.
TiledFront& tiledFront(Size size);

}  // namespace velmora::bench

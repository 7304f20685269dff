// One dab of each refinement brush at the largest radius, on a converged scene.
#include "bench/engine/BenchFixtures.h"
#include "bench/engine/Registration.h"

#include "segment/Marks.h"

#include <algorithm>
#include <cstdlib>

namespace velmora::bench {

namespace {

constexpr std::int32_t kRadius = 25;
constexpr std::int32_t kHighPressure = 10;
// Dabs this far apart (in rows or columns) never read or write each other's cells, even at the
// boundary brush's widest window.
constexpr std::int32_t kDabSpacing = 2 * (kRadius + kHighPressure) + 8;
constexpr benchmark::IterationCount kDabIterations = 300;

enum class Brush { Hard, Soft, Boundary };

// The 1-megapixel scene at rest, and points on its true outline for dabs that meet only converged
// cells. When every point has had a dab, the scene is segmented again.
class ConvergedScene {
public:
    ConvergedScene() : m_scene(makeSceneCase(kOneMegapixel)) {
        const scene::Scene& picture = m_scene->scene;
        const std::int32_t width = picture.width;
        for (std::int32_t y = kDabSpacing; y + kDabSpacing < picture.height; ++y)
            for (std::int32_t x = kDabSpacing; x + kDabSpacing < width; ++x) {
                const std::size_t index = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x;
                if (picture.truth[index] == picture.truth[index + 1])
                    continue;
                const bool farFromOthers = std::none_of(m_points.begin(), m_points.end(), [&](const Point& p) {
                    return std::abs(p.x - x) < kDabSpacing && std::abs(p.y - y) < kDabSpacing;
                });
                if (farFromOthers)
                    m_points.push_back({x, y});
            }
        m_engine.setLabelRaster(&m_scene->labels);
        m_engine.initialize(&m_scene->image);
        deriveSeeds(m_scene->markMap, m_scene->seedMap);
        converge();
    }

    Segmenter& engine() { return m_engine; }

    // The next point with untouched surroundings.
    void nextPoint(std::int32_t& x, std::int32_t& y) {
        if (m_next == m_points.size())
            converge();
        x = m_points[m_next].x;
        y = m_points[m_next].y;
        ++m_next;
    }

private:
    struct Point {
        std::int32_t x;
        std::int32_t y;
    };

    void converge() {
        m_engine.setSmoothing(false);
        m_engine.applySeeds(m_scene->seedMap);
        evolveToRest(m_engine);
        m_next = 0;
    }

    std::unique_ptr<SceneCase> m_scene;
    Segmenter m_engine;
    std::vector<Point> m_points;
    std::size_t m_next = 0;
};

void brushDab(benchmark::State& state, Brush brush, std::int32_t pressure) {
    static ConvergedScene converged;
    Segmenter& engine = converged.engine();
    for (auto _ : state) {
        std::int32_t x = 0;
        std::int32_t y = 0;
        converged.nextPoint(x, y);
        Stopwatch watch;
        switch (brush) {
        case Brush::Hard: engine.hardBrush(x, y, 1, kRadius); break;
        case Brush::Soft: engine.softBrush(x, y, 1, kRadius); break;
        case Brush::Boundary: engine.boundaryBrush(x, y, kRadius, pressure); break;
        }
        state.SetIterationTime(watch.lap());
    }
}

void registerBrush(const char* name, Brush brush, std::int32_t pressure) {
    benchmark::RegisterBenchmark(name, brushDab, brush, pressure)
        ->UseManualTime()
        ->Iterations(kDabIterations)
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace

void registerBrushBenchmarks() {
    registerBrush("HardBrushDab/radius:25", Brush::Hard, 0);
    registerBrush("SoftBrushDab/radius:25", Brush::Soft, 0);
    registerBrush("BoundaryBrushDab/radius:25/pressure:1", Brush::Boundary, 1);
    registerBrush("BoundaryBrushDab/radius:25/pressure:10", Brush::Boundary, kHighPressure);
}

}  // namespace velmora::bench

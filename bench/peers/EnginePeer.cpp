// Our engine as the Segment command runs it, on a new engine every run.
#include "bench/peers/Peer.h"
#include "bench/Stopwatch.h"

#include "image/PixelLayout.h"
#include "segment/Marks.h"
#include "segment/Segmenter.h"

#include <cstdlib>

namespace velmora::peers {

namespace {

// The command-line tool's limit of generations; the band cases rest after a few dozen.
constexpr std::int32_t kGenerationLimit = 100000;

std::unique_ptr<ColorImage> makeGrey(std::int32_t width, std::int32_t height) {
    auto image = std::make_unique<ColorImage>();
    image->create(width, height, FormatGray, Depth8, RowOrderTopDown);
    if (!image->valid)
        std::abort();
    return image;
}

class EnginePeer final : public Peer {
public:
    explicit EnginePeer(bool smoothing) : m_smoothing(smoothing) {}

    std::string name() const override { return m_smoothing ? "engine, smoothing on" : "engine, smoothing off"; }

    void run(PeerScene& input) override {
        const std::int32_t width = input.image.width;
        const std::int32_t height = input.image.height;
        bench::Stopwatch watch;
        m_seedMap = makeGrey(width, height);
        deriveSeeds(input.markMap, *m_seedMap);
        m_derive = watch.lap();
        m_labels = makeGrey(width, height);
        m_engine = std::make_unique<Segmenter>();
        m_engine->setLabelRaster(m_labels.get());
        m_engine->initialize(&input.image);
        m_initialize = watch.lap();
        m_engine->applySeeds(*m_seedMap);
        m_seed = watch.lap();
        m_engine->setSmoothing(m_smoothing);
        m_generations = 0;
        do {
            m_engine->evolve();
            ++m_generations;
        } while (m_engine->pendingCount() != 0 && m_generations < kGenerationLimit);
        m_evolve = watch.lap();
    }

    std::vector<Figure> figures() const override {
        return {{"derive ms", 1e3 * m_derive},
                {"initialize ms", 1e3 * m_initialize},
                {"seed ms", 1e3 * m_seed},
                {"evolve ms", 1e3 * m_evolve},
                {"generations", static_cast<double>(m_generations)}};
    }

    std::vector<std::uint8_t> takeMask() override {
        const std::int32_t width = m_labels->width;
        std::vector<std::uint8_t> mask;
        mask.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(m_labels->height));
        for (std::int32_t y = 0; y < m_labels->height; ++y)
            mask.insert(mask.end(), m_labels->rows[y], m_labels->rows[y] + width);
        m_engine.reset();
        m_labels.reset();
        m_seedMap.reset();
        return mask;
    }

private:
    bool m_smoothing;
    std::unique_ptr<ColorImage> m_seedMap;
    std::unique_ptr<ColorImage> m_labels;
    std::unique_ptr<Segmenter> m_engine;
    double m_derive = 0.0;
    double m_initialize = 0.0;
    double m_seed = 0.0;
    double m_evolve = 0.0;
    std::int32_t m_generations = 0;
};

}  // namespace

std::unique_ptr<Peer> makeEnginePeer(bool smoothing) { return std::make_unique<EnginePeer>(smoothing); }

}  // namespace velmora::peers

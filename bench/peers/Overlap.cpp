#include "bench/peers/Overlap.h"

#include "segment/Marks.h"

namespace velmora::peers {

namespace {

struct Counts {
    std::size_t both = 0;
    std::size_t either = 0;

    void add(bool found, bool truth) {
        both += found && truth ? 1u : 0u;
        either += found || truth ? 1u : 0u;
    }
    double ratio() const { return either == 0 ? 1.0 : static_cast<double>(both) / static_cast<double>(either); }
};

}  // namespace

Overlap measureOverlap(const scene::Scene& scene, const std::vector<std::uint8_t>& mask) {
    Counts band;
    Counts image;
    for (std::size_t i = 0; i < scene.truth.size() && i < mask.size(); ++i) {
        const bool found = mask[i] != 0;
        const bool truth = scene.truth[i] != 0;
        image.add(found, truth);
        if (scene.marks[i] == MarkHighlight)
            band.add(found, truth);
    }
    return {band.ratio(), image.ratio()};
}

}  // namespace velmora::peers

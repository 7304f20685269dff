#pragma once

#include "bench/scene/Scene.h"
#include "image/ColorImage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmora::peers {

// The scene and the rasters every method starts from: the picture (24-bit, blue, green, red) and
// the user's mark map (8-bit: none, highlight, fill).
struct PeerScene {
    scene::Scene scene;
    ColorImage image;
    ColorImage markMap;
};

// A named figure of one run besides its time, such as a phase of it.
struct Figure {
    std::string name;
    double value;
};

// One way from the user's marks to an object mask.
class Peer {
public:
    virtual ~Peer() = default;
    virtual std::string name() const = 0;
    // The timed part: from the picture and the marks to the method's own answer, which it keeps.
    virtual void run(PeerScene& input) = 0;
    // Figures of the last run; none by default.
    virtual std::vector<Figure> figures() const { return {}; }
    // Outside the timing: the kept answer as 1 object, 0 background, row-major; then frees
    // everything the run kept.
    virtual std::vector<std::uint8_t> takeMask() = 0;
};

// Our engine from marks to rest: deriveSeeds, initialize, applySeeds, evolve until nothing pends.
std::unique_ptr<Peer> makeEnginePeer(bool smoothing);
// cv::watershed with fill as the object's marker, unmarked as the background's, highlight unknown.
std::unique_ptr<Peer> makeWatershedPeer();
// cv::grabCut, one iteration from the mask: fill sure object, highlight probable background,
// unmarked sure background.
std::unique_ptr<Peer> makeGrabCutPeer();

}  // namespace velmora::peers

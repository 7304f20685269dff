#pragma once

#include "bench/dialog/DialogDriver.h"
#include "bench/dialog/OutlineTrace.h"
#include "bench/scene/Scene.h"
#include "image/ColorImage.h"

#include <vector>

namespace velmora::bench {

// The 12-megapixel photo-like scene, the working image the dialog opens on, and points of its
// true outline.
struct BenchScene {
    scene::Scene picture;
    ColorImage image;
    std::vector<Pixel> ring;   // dense, in order around the object
    std::vector<Pixel> spots;  // spread out: radius-25 dabs on two of them share no pixel

    static const BenchScene& instance();

private:
    BenchScene();
};

// What a user does before Segment, through the dialog's input: brush size "51", one highlighter
// stroke through view points around the outline, the bucket inside. Checks that the band covers
// the true outline and that the fill stays inside.
void markObject(DialogDriver& driver, const BenchScene& scene);

// After a Segment: a highlighter dab on the band (which clears the fill) and the bucket inside
// again, so that Segment can be clicked once more.
void markAgain(DialogDriver& driver, const BenchScene& scene);

// Clicks Segment and runs the dialog until the engine rests.
void segmentToRest(DialogDriver& driver);

// The view point of an image pixel; the benchmark stops when the view does not show it.
ui::Point viewPointOf(const DialogDriver& driver, Pixel pixel);

}  // namespace velmora::bench

#pragma once

#include "bench/dialog/DialogDriver.h"
#include "bench/dialog/OutlineTrace.h"
#include "bench/scene/Scene.h"
#include "image/ColorImage.h"

#include <vector>

namespace velmora::bench {

// A photo-like scene (12 megapixels unless asked otherwise), the working image the dialog opens
// on, and points of its true outline.
struct BenchScene {
    BenchScene(std::int32_t width, std::int32_t height);

    scene::Scene picture;
    ColorImage image;
    Pixel centre;              // the object's centroid, inside it
    std::vector<Pixel> ring;   // dense, in order around the object
    std::vector<Pixel> spots;  // spread out: radius-25 dabs on two of them share no pixel

    static const BenchScene& instance();
};

// Brush size "51" and one highlighter stroke through view points around the outline, through the
// dialog's input; checks that the band covers the true outline.
void paintBand(DialogDriver& driver, const BenchScene& scene);
// The bucket inside the band; checks that the fill stays inside the object.
void fillInside(DialogDriver& driver, const BenchScene& scene);
// What a user does before Segment: the band, then the fill.
void markObject(DialogDriver& driver, const BenchScene& scene);

// After a Segment: a highlighter dab on the band (which clears the fill) and the bucket inside
// again, so that Segment can be clicked once more.
void markAgain(DialogDriver& driver, const BenchScene& scene);

// Clicks Segment and runs the dialog until the engine rests.
void segmentToRest(DialogDriver& driver);

// The view point of an image pixel; the benchmark stops when the view does not show it.
ui::Point viewPointOf(const DialogDriver& driver, Pixel pixel);

}  // namespace velmora::bench

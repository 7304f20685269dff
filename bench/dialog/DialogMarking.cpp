#include "bench/dialog/DialogMarking.h"

#include "platform/ui/ControlMessages.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"

#include <string>

namespace velmora::bench {

namespace {

constexpr std::int32_t kWidth = 4240;
constexpr std::int32_t kHeight = 2832;
constexpr int kRingRays = 2000;
// More than a radius-25 dab's diameter, so that no two dabs share a pixel.
constexpr double kSpotSpacing = 64;
// The brush-size item "51": radius 25.
constexpr int kSize51 = 9;

}  // namespace

BenchScene::BenchScene(std::int32_t width, std::int32_t height)
    : picture(scene::makeScene(width, height, 1)),
      centre(objectCentre(picture)),
      ring(outlineRing(picture, kRingRays)),
      spots(spreadOut(ring, kSpotSpacing)) {
    if (!scene::loadColorImage(picture, image))
        fail("cannot hold the scene's image");
}

const BenchScene& BenchScene::instance() {
    static const BenchScene scene(kWidth, kHeight);
    return scene;
}

ui::Point viewPointOf(const DialogDriver& driver, Pixel pixel) {
    ui::Point client;
    if (!driver.viewPointOf(pixel.x, pixel.y, client))
        fail("the view does not show pixel " + std::to_string(pixel.x) + "," + std::to_string(pixel.y));
    return client;
}

void fillInside(DialogDriver& driver, const BenchScene& scene) {
    driver.play("click fill");
    // The bucket pours the fill cursor's offset right of and below the pointer.
    ui::Point client = viewPointOf(driver, scene.centre);
    client.x -= res::kFillCursorOffset;
    client.y -= res::kFillCursorOffset;
    driver.hoverView(client);
    driver.postViewClick(client);
    driver.deliverUntilMarker();
    const FillShares shares = fillShares(scene.picture, driver.dialog().markMap());
    if (shares.object < 0.5 || shares.background != 0)
        fail("the fill did not stay inside the object");
    if (!driver.dialog().getDlgItem(res::kIdSegment)->isWindowEnabled())
        fail("Segment is not enabled after the fill");
}

void paintBand(DialogDriver& driver, const BenchScene& scene) {
    driver.play("select brush-size " + std::to_string(kSize51));
    if (driver.dialog().getDlgItem(res::kIdBrushSize)->sendMessage(ui::CB_GETCURSEL) != kSize51)
        fail("the brush size is not 51");
    std::vector<ui::Point> stroke;
    for (const Pixel pixel : scene.ring) {
        const ui::Point client = viewPointOf(driver, pixel);
        if (stroke.empty() || !(stroke.back() == client))
            stroke.push_back(client);
    }
    stroke.push_back(stroke.front());
    driver.hoverView(stroke.front());
    driver.strokeView(stroke);
    if (!bandCoversOutline(scene.picture, driver.dialog().markMap()))
        fail("the highlight stroke leaves part of the outline bare");
}

void markObject(DialogDriver& driver, const BenchScene& scene) {
    paintBand(driver, scene);
    fillInside(driver, scene);
}

void markAgain(DialogDriver& driver, const BenchScene& scene) {
    driver.play("click highlighter");
    const ui::Point client = viewPointOf(driver, scene.ring.front());
    driver.hoverView(client);
    driver.postViewClick(client);
    driver.deliverUntilMarker();
    fillInside(driver, scene);
}

void segmentToRest(DialogDriver& driver) { driver.play("click segment\nwait rest"); }

}  // namespace velmora::bench

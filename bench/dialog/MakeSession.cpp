// Writes the 12-megapixel scene as a PNG and a session script for it that filterhost can play: a
// highlighter stroke along the true outline, the bucket inside, Segment, rest and OK. The view
// fits the image at about a third, so the script names only pixels that view points show.

#include "bench/dialog/DialogDriver.h"
#include "bench/dialog/DialogMarking.h"
#include "bench/dialog/ProbeApp.h"
#include "resources/ResourceIds.h"

#include <QApplication>
#include <QImage>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace velmora;
using namespace velmora::bench;

std::string pixelText(const ImageView& view, ui::Point client) {
    const ImageView::ImagePoint pixel = view.windowToImage(client);
    return std::to_string(pixel.x) + "," + std::to_string(pixel.y);
}

bool writeImage(const ColorImage& image, const std::string& path) {
    QImage picture(image.width, image.height, QImage::Format_RGB888);
    for (std::int32_t y = 0; y < image.height; ++y) {
        const std::uint8_t* in = image.rows[y];
        std::uint8_t* out = picture.scanLine(y);
        for (std::int32_t x = 0; x < image.width; ++x, in += 3, out += 3) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    }
    return picture.save(QString::fromStdString(path));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-session IMAGE.png SCRIPT.txt\n");
        return 2;
    }
    QApplication application(argc, argv);
    const BenchScene& scene = BenchScene::instance();
    if (!writeImage(scene.image, argv[1])) {
        std::fprintf(stderr, "make-session: %s: cannot write the image\n", argv[1]);
        return 2;
    }
    ColorImage working;
    working.copyFrom(scene.image);
    ProbeApp app;
    std::ostringstream script;
    runInDialog(app, working, [&](ExtractDialog& dialog) {
        DialogDriver driver(app);
        const ImageView& view = dialog.view();
        script << "# The 12-megapixel scene: brush size 51, a highlighter stroke along the outline.\nselect brush-size "
                  "9\nstroke";
        std::string last;
        for (const Pixel pixel : scene.ring) {
            const std::string text = pixelText(view, viewPointOf(driver, pixel));
            if (text != last)
                script << ' ' << text;
            last = text;
        }
        script << ' ' << pixelText(view, viewPointOf(driver, scene.ring.front())) << '\n';
        ui::Point bucket = viewPointOf(driver, scene.centre);
        bucket.x -= res::kFillCursorOffset;
        bucket.y -= res::kFillCursorOffset;
        const std::string pour = pixelText(view, bucket);
        script << "# The bucket, poured onto the centre.\nclick fill\npress " << pour << "\nrelease " << pour
               << "\nclick segment\nwait rest\nclick ok\n";
    });
    std::ofstream(argv[2]) << script.str();
    return 0;
}

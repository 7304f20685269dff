// velmora-view: shows a PPM image in the image view, to see the window layer and the view work.

#include "image/ColorImage.h"
#include "image/PixelLayout.h"
#include "platform/process/ExitStatus.h"
#include "platform/ui/Application.h"
#include "platform/ui/ProgramStart.h"
#include "tools/netpbm/Netpbm.h"
#include "platform/text/Printable.h"
#include "tools/view/ViewerDialog.h"

#include <cstdio>
#include <string>

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "velmora-view: %s\n", message.c_str());
    return velmora::process::kExitRefused;
}

// The file holds red, green, blue; the image keeps its pixels blue, green, red.
bool loadImage(const std::string& path, velmora::ColorImage& image, std::string& error) {
    velmora::netpbm::Image file;
    if (!velmora::netpbm::readImage(path, 3, file, error))
        return false;
    image.create(file.width, file.height, velmora::FormatBgr, velmora::Depth8, velmora::RowOrderTopDown);
    if (!image.valid) {
        error = velmora::text::printable(path) + ": not enough memory for its pixels";
        return false;
    }
    const std::uint8_t* source = file.pixels.data();
    for (std::int32_t y = 0; y < file.height; ++y) {
        std::uint8_t* row = image.rows[y];
        for (std::int32_t x = 0; x < file.width; ++x, source += 3) {
            row[3 * x] = source[2];
            row[3 * x + 1] = source[1];
            row[3 * x + 2] = source[0];
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    velmora::ui::routeToolkitMessages("velmora-view");
    if (argc != 2 || std::string(argv[1]).rfind("-", 0) == 0) {
        std::fputs(
            "usage: velmora-view IMAGE.ppm\n"
            "  + and - zoom at the pointer, 0 shows actual size, F fits, a drag with the\n"
            "  left button pans, the wheel scrolls (Shift+wheel sideways), Ctrl+wheel zooms\n"
            "  keeping the pixel under the pointer, Escape or Q closes\n",
            argc == 2 && std::string(argv[1]) == "--help" ? stdout : stderr);
        return argc == 2 && std::string(argv[1]) == "--help" ? velmora::process::kExitOk
                                                             : velmora::process::kExitRefused;
    }
    velmora::ColorImage image;
    std::string error;
    if (!loadImage(argv[1], image, error))
        return fail(error);
    // Offscreen, nobody could ever close the window.
    if (!velmora::ui::displayNamed())
        return fail("no display to show the image on");
    if (!velmora::ui::prepareDisplay(error))
        return fail(error);
    velmora::ui::Application application;
    if (!velmora::ui::ensureGuiApplication())
        return fail("no display to show the image on");
    velmora::viewer::ViewerDialog viewer(image, std::string("velmora-view: ") + argv[1]);
    return viewer.doModal() < 0 ? fail("the viewer window could not be made") : velmora::process::kExitOk;
}

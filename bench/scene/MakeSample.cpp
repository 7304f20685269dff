// Writes a scene and its marks as netpbm files: the bundled sample, or a larger case for timing
// the command-line tool.
#include "bench/ParseNumber.h"
#include "bench/scene/Scene.h"
#include "platform/process/ExitStatus.h"
#include "tools/netpbm/Netpbm.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using velmora::bench::parseNumber;

constexpr std::int32_t kDefaultWidth = 480;
constexpr std::int32_t kDefaultHeight = 320;
constexpr std::uint32_t kDefaultSeed = 1;

void printUsage() {
    std::fprintf(stderr,
                 "usage: make-sample [--size W H] [--seed N] [--radius R] [--truth] [--out DIR]\n"
                 "  writes DIR/sample.ppm (P6) and DIR/sample-marks.pgm (P5, 0 none, 1 highlight, 2 fill);\n"
                 "  --truth also writes DIR/sample-truth.pgm (255 object, 0 background).\n"
                 "  Defaults: --size %d %d --seed %u --radius %d --out samples\n",
                 kDefaultWidth, kDefaultHeight, kDefaultSeed, velmora::scene::kDefaultHighlightRadius);
}

bool write(const std::string& path, std::int32_t width, std::int32_t height, int channels,
           std::vector<std::uint8_t> pixels) {
    velmora::netpbm::Image image;
    image.width = width;
    image.height = height;
    image.channels = channels;
    image.pixels = std::move(pixels);
    std::string error;
    if (!velmora::netpbm::writeImage(path, image, error)) {
        std::fprintf(stderr, "make-sample: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::int32_t width = kDefaultWidth;
    std::int32_t height = kDefaultHeight;
    std::uint32_t seed = kDefaultSeed;
    velmora::scene::SceneOptions options;
    bool truth = false;
    std::string directory = "samples";
    constexpr std::int32_t kMaxSide = 1 << 16;

    for (int i = 1; i < argc; ++i) {
        const int at = i;
        const std::string_view argument(argv[at]);
        const int remaining = argc - i - 1;
        bool good = true;
        if (argument == "--size" && remaining >= 2) {
            good = parseNumber(argv[i + 1], 1, kMaxSide, width) && parseNumber(argv[i + 2], 1, kMaxSide, height);
            i += 2;
        } else if (argument == "--seed" && remaining >= 1) {
            good = parseNumber(argv[++i], 0u, 0xFFFFFFFFu, seed);
        } else if (argument == "--radius" && remaining >= 1) {
            good = parseNumber(argv[++i], 0, 1000, options.highlightRadius);
        } else if (argument == "--truth") {
            truth = true;
        } else if (argument == "--out" && remaining >= 1) {
            directory = argv[++i];
        } else if (argument == "--help" || argument == "-h") {
            printUsage();
            return velmora::process::kExitOk;
        } else {
            good = false;
        }
        if (!good) {
            std::fprintf(stderr, "make-sample: bad argument '%s'\n", argv[at]);
            printUsage();
            return velmora::process::kExitRefused;
        }
    }
    if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > velmora::netpbm::kMaxPixels) {
        std::fprintf(stderr, "make-sample: %d x %d is more pixels than the tool reads\n", width, height);
        return velmora::process::kExitRefused;
    }

    velmora::scene::Scene scene = velmora::scene::makeScene(width, height, seed, options);
    const std::string prefix = directory + "/sample";
    if (truth) {
        std::vector<std::uint8_t> mask(scene.truth.size());
        for (std::size_t i = 0; i < mask.size(); ++i)
            mask[i] = scene.truth[i] != 0 ? 255 : 0;
        if (!write(prefix + "-truth.pgm", width, height, 1, std::move(mask)))
            return velmora::process::kExitFailed;
    }
    if (!write(prefix + "-marks.pgm", width, height, 1, std::move(scene.marks)) ||
        !write(prefix + ".ppm", width, height, 3, std::move(scene.rgb)))
        return velmora::process::kExitFailed;
    std::printf("wrote %s.ppm, %s-marks.pgm%s (%d x %d, seed %u)\n", prefix.c_str(), prefix.c_str(),
                truth ? " and the truth mask" : "", width, height, seed);
    return velmora::process::kExitOk;
}

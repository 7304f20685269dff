// A 100-megapixel photo through the whole dialog run: open, highlight, fill, Segment, rest, OK and
// the mask, with the time of each step and the memory of the run per pixel.

#include "bench/dialog/DialogDriver.h"
#include "bench/dialog/DialogMarking.h"
#include "bench/dialog/ProbeApp.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace velmora::bench {
namespace {

constexpr std::int32_t kSide = 10000;

// The resident set's high-water mark and its current size, in bytes.
long long statusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0)
            return std::stoll(line.substr(key.size() + 1)) * 1024;
    return -1;
}

void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
    using namespace velmora::bench;
    QApplication application(argc, argv);
    auto start = std::chrono::steady_clock::now();
    BenchScene scene(kSide, kSide);
    std::printf("scene %d x %d made in %.1f s\n", kSide, kSide, seconds(start));
    velmora::ColorImage working;
    working.copyFrom(scene.image);
    const double pixels = double{kSide} * kSide;
    resetPeak();
    const long long before = statusBytes("VmRSS");
    ProbeApp app;
    bool ok = false;
    start = std::chrono::steady_clock::now();
    runInDialog(app, working, [&](velmora::ExtractDialog& dialog) {
        std::printf("opened in %.2f s\n", seconds(start));
        DialogDriver driver(app);
        auto step = std::chrono::steady_clock::now();
        paintBand(driver, scene);
        std::printf("highlight stroke %.2f s\n", seconds(step));
        step = std::chrono::steady_clock::now();
        fillInside(driver, scene);
        std::printf("fill %.2f s\n", seconds(step));
        step = std::chrono::steady_clock::now();
        segmentToRest(driver);
        std::printf("segment to rest %.2f s\n", seconds(step));
        driver.play("click ok");
        ok = !dialog.isModalRunning() || dialog.isEnding();
    });
    std::printf("run with OK and the mask: %.2f s in all, %s\n", seconds(start), ok ? "ended with OK" : "NOT OK");
    const long long peak = statusBytes("VmHWM");
    // The working image was made before the count began.
    const double perPixel = static_cast<double>(peak - before) / pixels + 3.0;
    std::printf("peak resident growth %.2f GB; the whole run %.1f bytes a pixel (working image included)\n",
                static_cast<double>(peak - before) / 1e9, perPixel);
    long long white = 0;
    for (std::int32_t y = 0; y < working.height; ++y)
        for (std::int32_t x = 0; x < working.width; ++x)
            white += working.rows[y][static_cast<std::size_t>(x) * 3] != 0;
    std::printf("mask: %.1f %% of the image is object\n", 100.0 * static_cast<double>(white) / pixels);
    return ok ? 0 : 1;
}

// Our engine against OpenCV's watershed and GrabCut on the same marks of the photo-like scene at
// 1, 12 and 24 megapixels, on one core: time, resident growth and overlap with the true object.
#include "bench/peers/OneCore.h"
#include "bench/peers/Overlap.h"
#include "bench/peers/Peer.h"
#include "bench/peers/ResidentPeak.h"
#include "bench/ParseNumber.h"
#include "bench/Stopwatch.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using namespace velmora::peers;

struct Size {
    const char* label;
    std::int32_t width;
    std::int32_t height;
};
// Photo proportions (3:2), as the engine benchmark.
constexpr std::array<Size, 3> kSizes{{{"1 MP", 1224, 816}, {"12 MP", 4240, 2832}, {"24 MP", 6000, 4000}}};

// The scene: its seed and band radius; other values give scenes the figures were not tuned on.
struct SceneChoice {
    std::uint32_t seed = 1;
    scene::SceneOptions options;
};

// A method with its number of runs at each size: GrabCut takes seconds at the larger sizes, so fewer.
struct Entry {
    std::function<std::unique_ptr<Peer>()> make;
    std::array<int, kSizes.size()> runs;
};

std::vector<Entry> entries() {
    return {{[] { return makeEnginePeer(false); }, {11, 7, 7}},
            {[] { return makeEnginePeer(true); }, {11, 7, 7}},
            {makeWatershedPeer, {11, 7, 7}},
            {makeGrabCutPeer, {11, 5, 3}}};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : 0.5 * (values[middle - 1] + values[middle]);
}

std::unique_ptr<PeerScene> makePeerScene(const Size& size, const SceneChoice& choice) {
    auto made = std::make_unique<PeerScene>();
    made->scene = scene::makeScene(size.width, size.height, choice.seed, choice.options);
    if (!scene::loadColorImage(made->scene, made->image) || !scene::loadMarkMap(made->scene, made->markMap))
        return nullptr;
    return made;
}

struct Row {
    std::string method;
    const char* size;
    int runs;
    double milliseconds;
    double peakBytes;
    double pixels;
    Overlap overlap;
    std::vector<Figure> figures;  // medians
};

// One method on one scene: a run outside the measurement first, then the measured runs; false
// when the resident peak cannot be measured. The first run after another method has freed a lot
// of memory can be slowed by the system taking that memory back (on a virtual machine, to its
// host); the uncounted run absorbs it.
bool measure(const Entry& entry, std::size_t sizeIndex, PeerScene& input, Row& row) {
    const std::unique_ptr<Peer> peer = entry.make();
    const char* sizeLabel = kSizes[sizeIndex].label;
    const int runs = entry.runs[sizeIndex];
    peer->run(input);
    peer->takeMask();
    std::vector<double> times;
    std::vector<Figure> figures;
    std::vector<std::vector<double>> figureValues;
    double peak = 0.0;
    std::vector<std::uint8_t> mask;
    for (int run = 0; run < runs; ++run) {
        ResidentPeak resident;
        if (!resident.start())
            return false;
        bench::Stopwatch watch;
        peer->run(input);
        times.push_back(watch.lap());
        peak = std::max(peak, static_cast<double>(resident.growth()));
        figures = peer->figures();
        figureValues.resize(figures.size());
        for (std::size_t i = 0; i < figures.size(); ++i)
            figureValues[i].push_back(figures[i].value);
        mask = peer->takeMask();
        std::fprintf(stderr, "  %s, %s: run %d of %d, %.1f ms\n", peer->name().c_str(), sizeLabel, run + 1, runs,
                     1e3 * times.back());
    }
    for (std::size_t i = 0; i < figures.size(); ++i)
        figures[i].value = median(figureValues[i]);
    row = {peer->name(),
           sizeLabel,
           runs,
           1e3 * median(times),
           peak,
           static_cast<double>(input.image.width) * static_cast<double>(input.image.height),
           measureOverlap(input.scene, mask),
           figures};
    return true;
}

// Three significant figures or so, whatever the magnitude; whole numbers from 1000 on.
void printValue(double value) { std::printf(value < 10.0 ? "%.2f" : value < 1000.0 ? "%.1f" : "%.0f", value); }

void printTable(const std::vector<Row>& rows) {
    std::printf(
        "| Method | Size | Runs | Time (ms, median) | Peak memory (MB) | Bytes per pixel | IoU, band | "
        "IoU, image |\n|---|---|---|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        std::printf("| %s | %s | %d | ", row.method.c_str(), row.size, row.runs);
        printValue(row.milliseconds);
        std::printf(" | %.1f | %.1f | %.4f | %.4f |\n", row.peakBytes / 1e6, row.peakBytes / row.pixels,
                    row.overlap.band, row.overlap.image);
    }
}

// The figures of the methods that report some: only our engine, its phases.
void printFigures(const std::vector<Row>& rows) {
    bool headed = false;
    for (const Row& row : rows) {
        if (row.figures.empty())
            continue;
        if (!headed) {
            std::printf("\n| Method | Size |");
            for (const Figure& figure : row.figures)
                std::printf(" %s |", figure.name.c_str());
            std::printf("\n|---|---|");
            for (std::size_t i = 0; i < row.figures.size(); ++i)
                std::printf("---|");
            std::printf("\n");
            headed = true;
        }
        std::printf("| %s | %s |", row.method.c_str(), row.size);
        for (const Figure& figure : row.figures) {
            std::printf(" ");
            printValue(figure.value);
            std::printf(" |");
        }
        std::printf("\n");
    }
}

// A method runs when no word is given or its name contains one of the words.
bool chosen(const std::string& name, const std::vector<std::string>& words) {
    if (words.empty())
        return true;
    for (const std::string& word : words)
        if (name.find(word) != std::string::npos)
            return true;
    return false;
}

// `--seed N` and `--radius R` choose the scene, as for make-sample; every other argument is a
// method word.
bool parseArguments(int argc, char** argv, SceneChoice& choice, std::vector<std::string>& words) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument != "--seed" && argument != "--radius") {
            words.push_back(argument);
            continue;
        }
        const bool good =
            i + 1 < argc &&
            (argument == "--seed" ? bench::parseNumber(argv[i + 1], 0u, 0xFFFFFFFFu, choice.seed)
                                  : bench::parseNumber(argv[i + 1], 0, 1000, choice.options.highlightRadius));
        if (!good) {
            std::fprintf(stderr, "peers-bench: %s needs a whole number (%s)\n", argument.c_str(),
                         argument == "--seed" ? "0 to 4294967295" : "0 to 1000");
            return false;
        }
        ++i;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    SceneChoice choice;
    std::vector<std::string> words;
    if (!parseArguments(argc, argv, choice, words))
        return 2;
    // Pinned before any thread starts, so that every later thread inherits the one processor.
    if (!pinToOneCore()) {
        std::fprintf(stderr, "peers-bench: cannot keep the process on one processor\n");
        return 1;
    }
    cv::setNumThreads(1);
    bench::Stopwatch total;
    std::vector<Row> rows;
    for (std::size_t sizeIndex = 0; sizeIndex < kSizes.size(); ++sizeIndex) {
        const Size& size = kSizes[sizeIndex];
        std::fprintf(stderr, "scene %s (%d x %d)\n", size.label, size.width, size.height);
        const std::unique_ptr<PeerScene> input = makePeerScene(size, choice);
        if (!input) {
            std::fprintf(stderr, "peers-bench: cannot build the %s scene\n", size.label);
            return 1;
        }
        for (const Entry& entry : entries()) {
            if (!chosen(entry.make()->name(), words))
                continue;
            rows.emplace_back();
            if (!measure(entry, sizeIndex, *input, rows.back())) {
                std::fprintf(stderr, "peers-bench: cannot reset the resident peak (/proc/self/clear_refs)\n");
                return 1;
            }
        }
    }
    std::printf("OpenCV %s, cv::getNumThreads() = %d; scene seed %u, band radius %d\n\n", CV_VERSION,
                cv::getNumThreads(), choice.seed, choice.options.highlightRadius);
    printTable(rows);
    printFigures(rows);
    std::fprintf(stderr, "whole run: %.0f s\n", total.lap());
    return 0;
}

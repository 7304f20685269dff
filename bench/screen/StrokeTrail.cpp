#include "bench/screen/StrokeTrail.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <thread>

namespace velmora::bench {

namespace {

using Clock = std::chrono::steady_clock;
using Row = std::vector<std::uint8_t>;

// Consecutive pixels not yet as the finished stroke shows them that end the painted part; fewer
// are the brush outline's crossing of the row.
constexpr int kUnpaintedRun = 3;
// How long the screen may take to catch up once the pointer stopped.
constexpr auto kCatchUp = std::chrono::milliseconds(300);
// Between reads of the row, so that the rows kept stay a few megabytes.
constexpr auto kReadInterval = std::chrono::microseconds(200);

struct Sample {
    double milliseconds;
    int pointerX;
    Row row;
};

bool samePixel(const Row& a, const Row& b, int index) {
    const auto at = static_cast<std::size_t>(index) * 4;
    return std::memcmp(a.data() + at, b.data() + at, 3) == 0;
}

// The first column from `fromX` on where the row is not yet as the finished stroke shows it, judged
// by the pixels the stroke changes at all.
int paintedFront(const Row& before, const Row& finished, const Row& now, const ScreenRect& row, int fromX) {
    int unpaintedSince = -1;
    int run = 0;
    for (int x = fromX; x < row.x + row.width; ++x) {
        const int i = x - row.x;
        if (samePixel(before, finished, i))
            continue;
        if (samePixel(now, finished, i)) {
            run = 0;
            continue;
        }
        if (run++ == 0)
            unpaintedSince = x;
        if (run == kUnpaintedRun)
            return unpaintedSince;
    }
    return row.x + row.width;
}

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

StrokeTrail measureStrokeTrail(XProbe& probe, const ScreenRect& row, int fromX, int toX, int stepPixels, int reach) {
    const int y = row.y;
    probe.moveTo(fromX, y);
    probe.sync();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    const Row before = probe.grab(row);
    probe.button(1, true);

    std::vector<Sample> samples;
    std::vector<std::pair<double, int>> moves;
    const Clock::time_point start = Clock::now();
    int pointerX = fromX;
    Clock::time_point caughtUpBy = Clock::time_point::max();
    while (Clock::now() < caughtUpBy) {
        const auto due = static_cast<int>(since(start));
        while (pointerX < toX && static_cast<int>(moves.size()) < due) {
            pointerX = std::min(pointerX + stepPixels, toX);
            moves.emplace_back(since(start), pointerX);
            probe.moveTo(pointerX, y);
        }
        if (pointerX == toX && caughtUpBy == Clock::time_point::max())
            caughtUpBy = Clock::now() + kCatchUp;
        const double at = since(start);
        samples.push_back({at, pointerX, probe.grab(row)});
        std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double, std::milli>(at) + kReadInterval));
    }
    probe.button(1, false);

    const Row& finished = samples.back().row;
    std::vector<int> centres;
    for (const Sample& sample : samples)
        centres.push_back(paintedFront(before, finished, sample.row, row, fromX) - reach);
    // Until the press has been handled the screen shows nothing of the stroke.
    std::size_t first = 0;
    while (first < samples.size() && centres[first] <= fromX)
        ++first;
    StrokeTrail trail;
    trail.firstPaint = first < samples.size() ? samples[first].milliseconds : since(start);
    for (std::size_t i = first; i < samples.size(); ++i)
        if (samples[i].pointerX < toX)
            trail.pixels.push_back(std::max(0, samples[i].pointerX - centres[i]));
    std::size_t next = first;
    for (const auto& [sent, x] : moves) {
        if (first < samples.size() && sent < samples[first].milliseconds)
            continue;
        while (next < samples.size() && centres[next] < x)
            ++next;
        if (next < samples.size())
            trail.milliseconds.push_back(std::max(0.0, samples[next].milliseconds - sent));
    }
    return trail;
}

}  // namespace velmora::bench

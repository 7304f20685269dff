// One paint of the image view's back buffer, as at every mouse move over the image: the grey fill,
// the visible part of a 24-megapixel photo stretched in, and the XOR brush outline.
#include "image/ColorImage.h"
#include "image/PixelLayout.h"
#include "platform/gdi/Arc.h"
#include "platform/gdi/Blit.h"
#include "platform/gdi/Fill.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace velmora::bench {

namespace {

constexpr std::int32_t kImageWidth = 6000;
constexpr std::int32_t kImageHeight = 4000;
constexpr std::int32_t kViewWidth = 1600;
constexpr std::int32_t kViewHeight = 1000;
// The largest brush, radius 25, outlined one pixel further out.
constexpr double kOutlineRadius = 26.0;

// Written in full, so that no page is left as the zero page a fresh allocation maps.
ColorImage& photo() {
    static const std::unique_ptr<ColorImage> image = [] {
        auto made = std::make_unique<ColorImage>();
        made->create(kImageWidth, kImageHeight, FormatBgr, Depth8, RowOrderTopDown);
        if (!made->valid)
            std::abort();
        std::uint32_t state = 12345;
        for (std::int32_t y = 0; y < kImageHeight; ++y)
            for (std::size_t i = 0; i < made->packedRowBytes(); ++i) {
                state = state * 1664525u + 1013904223u;
                made->rows[y][i] = static_cast<std::uint8_t>(state >> 24);
            }
        return made;
    }();
    return *image;
}

// Where the view puts the image along one axis, centred on the image's middle.
struct Placement {
    std::int32_t destination, extent;  // in the back buffer
    std::int32_t first, last;          // image columns or rows, inclusive
};

Placement place(std::int32_t imageSize, std::int32_t viewSize, double scale) {
    const auto display = static_cast<std::int32_t>(imageSize * scale);
    if (display < viewSize)
        return {static_cast<std::int32_t>((viewSize - display) * 0.5), display, 0, imageSize - 1};
    const auto visible = static_cast<std::int32_t>(viewSize / scale);
    const std::int32_t scroll =
        std::clamp(static_cast<std::int32_t>(imageSize * 0.5 - visible * 0.5), 0, imageSize - visible);
    return {0, viewSize, scroll, scroll + visible - 1};
}

void paint(benchmark::State& state, double scale) {
    ColorImage& image = photo();
    auto backDC = gdi::createCompatibleDC(nullptr);
    gdi::BitmapInfo info{};
    info.bmiHeader.biWidth = kViewWidth;
    info.bmiHeader.biHeight = kViewHeight;
    info.bmiHeader.biBitCount = 24;
    std::unique_ptr<gdi::Bitmap> backBuffer = gdi::createDIBSection(backDC.get(), info, gdi::DIB_RGB_COLORS, nullptr);
    if (!backDC || !backBuffer)
        std::abort();
    gdi::selectObject(*backDC, backBuffer.get());
    const Placement across = place(kImageWidth, kViewWidth, scale);
    const Placement down = place(kImageHeight, kViewHeight, scale);
    const gdi::Pen pen{gdi::rgb(255, 255, 255)};
    const std::int32_t cx = kViewWidth / 2;
    const std::int32_t cy = kViewHeight / 2;
    const auto reach = static_cast<std::int32_t>(kOutlineRadius * scale);

    for (auto _ : state) {
        gdi::fillRect(*backDC, {0, 0, kViewWidth, kViewHeight}, gdi::Brush{gdi::rgb(192, 192, 192)});
        image.drawRegion(*backDC, across.destination, down.destination, across.first, down.first, across.last,
                         down.last, across.extent, down.extent, gdi::SRCCOPY);
        const gdi::Pen* previousPen = gdi::selectObject(*backDC, &pen);
        const int previousMode = gdi::setROP2(*backDC, gdi::R2_XORPEN);
        gdi::arc(*backDC, cx - reach, cy - reach, cx + reach, cy + reach, cx - reach, cy, cx + reach, cy);
        gdi::arc(*backDC, cx - reach, cy - reach, cx + reach, cy + reach, cx + reach, cy, cx - reach, cy);
        gdi::selectObject(*backDC, previousPen);
        gdi::setROP2(*backDC, previousMode);
        benchmark::DoNotOptimize(backBuffer->bits());
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = static_cast<double>(across.extent) * down.extent;
}

}  // namespace

BENCHMARK_CAPTURE(paint, zoom_0_25, 0.25)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint, zoom_1, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint, zoom_4, 4.0)->Unit(benchmark::kMillisecond);

}  // namespace velmora::bench

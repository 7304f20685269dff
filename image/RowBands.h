#pragma once

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

#include <sched.h>

namespace velmora {

// At most this many bands run at once.
inline constexpr unsigned kMostRowBands = 8;

// The processors this process may run on: a process pinned to one core gets no helpers that would
// only take turns with it.
inline unsigned usableProcessors() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&allowed)));
    return std::max(1u, std::thread::hardware_concurrency());
}

// Runs `work(firstRow, endRow)` over bands of rows on several threads, for passes whose rows are
// independent (each row read from inputs and written to its own output row), so the result is
// the same as one pass from top to bottom. Small images run on the calling thread, and so do the
// bands of helpers that cannot be created (no memory for a stack, a thread limit reached).
template <typename Work>
void forEachRowBand(std::int32_t width, std::int32_t height, Work work) {
    constexpr std::int64_t kPixelsPerThread = std::int64_t{1} << 19;
    const std::int64_t pixels = std::int64_t{width} * height;
    const unsigned available = usableProcessors();
    const auto wanted = static_cast<unsigned>(std::clamp<std::int64_t>(pixels / kPixelsPerThread, 1, kMostRowBands));
    const unsigned threads = std::min({available, wanted, static_cast<unsigned>(std::max(height, 1))});
    if (threads <= 1) {
        work(0, height);
        return;
    }
    std::vector<std::jthread> helpers;
    helpers.reserve(threads - 1);
    const auto bandOf = [&](unsigned band) { return static_cast<std::int32_t>(std::int64_t{height} * band / threads); };
    unsigned band = 1;
    try {
        for (; band < threads; ++band)
            helpers.emplace_back([&work, first = bandOf(band), end = bandOf(band + 1)] { work(first, end); });
    } catch (const std::system_error&) {
        work(bandOf(band), height);
    }
    work(0, bandOf(1));
}

}  // namespace velmora

#include "Clock.h"

#include <chrono>
#include <utility>

namespace velmora::ui {

namespace {

std::function<std::uint32_t()>& tickSource() {
    static std::function<std::uint32_t()> source;
    return source;
}

}  // namespace

std::uint32_t getTickCount() {
    if (const auto& source = tickSource())
        return source();
    const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void setTickSource(std::function<std::uint32_t()> source) { tickSource() = std::move(source); }

}  // namespace velmora::ui

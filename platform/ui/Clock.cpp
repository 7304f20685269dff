#include "Clock.h"

#include <chrono>

namespace velmora::ui {

std::uint32_t getTickCount() {
    const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace velmora::ui

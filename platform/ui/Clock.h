#pragma once

#include <cstdint>

namespace velmora::ui {

// Milliseconds on a steady clock, wrapping at 2^32.
std::uint32_t getTickCount();

}  // namespace velmora::ui

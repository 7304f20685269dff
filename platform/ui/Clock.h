#pragma once

#include <cstdint>
#include <functional>

namespace velmora::ui {

// Milliseconds on a steady clock, wrapping at 2^32.
std::uint32_t getTickCount();

// Tests replace the clock; an empty function puts the steady clock back.
void setTickSource(std::function<std::uint32_t()> source);

}  // namespace velmora::ui

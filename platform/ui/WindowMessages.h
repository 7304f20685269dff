#pragma once

#include "Types.h"

#include <cstdint>

// Parameter blocks that travel by pointer in window messages.

namespace velmora::ui {

class Window;

// WM_GETMINMAXINFO: what a top-level window allows for its size, in window pixels.
struct MinMaxInfo {
    Point reserved;
    Point maxSize;
    Point maxPosition;
    Point minTrackSize;
    Point maxTrackSize;
};

// WM_NOTIFY's common header.
struct NotifyHeader {
    Window* from = nullptr;
    std::uintptr_t idFrom = 0;
    int code = 0;
};

// Scroll bar state as SetScrollInfo and GetScrollInfo exchange it.
inline constexpr unsigned SIF_RANGE = 0x1;
inline constexpr unsigned SIF_PAGE = 0x2;
inline constexpr unsigned SIF_POS = 0x4;
inline constexpr unsigned SIF_DISABLENOSCROLL = 0x8;
inline constexpr unsigned SIF_TRACKPOS = 0x10;
inline constexpr unsigned SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

struct ScrollInfo {
    unsigned mask = 0;
    std::int32_t min = 0;
    std::int32_t max = 0;
    std::uint32_t page = 0;
    std::int32_t pos = 0;
    std::int32_t trackPos = 0;
};

}  // namespace velmora::ui

#pragma once

#include "Window.h"

#include <cstdint>
#include <vector>

namespace velmora::ui {

// A batch of window moves applied together: nothing moves until end(), then every window moves and
// the parents repaint once; WM_SIZE and WM_MOVE follow for each window that changed.
class DeferredPositions {
public:
    explicit DeferredPositions(int expectedCount);

    bool defer(Window& window, ZOrder order, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
               std::uint32_t flags);
    bool end();

private:
    struct Move {
        Window* window;
        ZOrder order;
        std::int32_t x, y, width, height;
        std::uint32_t flags;
    };
    std::vector<Move> m_moves;
    bool m_ended = false;
};

}  // namespace velmora::ui

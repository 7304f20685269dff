#pragma once

#include "Types.h"

#include <cstdint>

namespace velmora::ui {

class Window;

// One message as a modal loop pumps it: what preTranslateMessage filters see.
struct Message {
    Window* window = nullptr;
    unsigned message = 0;
    WParam wParam = 0;
    LParam lParam = 0;
    std::uint32_t time = 0;  // tick count when it was queued or generated
    Point point;             // pointer position in screen coordinates at that time
};

}  // namespace velmora::ui

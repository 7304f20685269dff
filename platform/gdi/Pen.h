#pragma once

#include "Color.h"

namespace velmora::gdi {

// A solid pen one pixel wide, the only kind we draw with.
struct Pen {
    ColorRef color = 0;
};

}  // namespace velmora::gdi

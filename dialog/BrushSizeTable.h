#pragma once

#include <array>
#include <string_view>

namespace velmora {

// An item of the brush-size drop-down list: the diameter shown, and the radius in pixels,
// (diameter - 1) / 2, that the item carries as its data.
struct BrushSizeItem {
    std::string_view text;
    int radius;
};

inline constexpr std::array<BrushSizeItem, 10> kBrushSizes = {{
    {"1", 0},
    {"3", 1},
    {"5", 2},
    {"9", 4},
    {"13", 6},
    {"19", 9},
    {"25", 12},
    {"33", 16},
    {"41", 20},
    {"51", 25},
}};

// The dialog opens on "9".
inline constexpr int kOpeningBrushSize = 3;

}  // namespace velmora

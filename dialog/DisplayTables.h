#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace velmora {

// An item of one of the dialog's drop-down lists: its text and the data it carries.
struct ComboItem {
    std::string_view text;
    std::int64_t data;
};

// The "other..." item of the colour lists opens the colour picker.
inline constexpr std::int64_t kPickColor = -1;
// The Display list's item for the background made from the image itself.
inline constexpr std::int64_t kAdaptiveDisplay = -2;

// Colours are 0x00BBGGRR.
inline constexpr std::array<ComboItem, 4> kOverlayColors = {{
    {"red", 0x0000FF},
    {"green", 0x00FF00},
    {"blue", 0xFF0000},
    {"other...", kPickColor},
}};
inline constexpr int kOpeningHighlightColor = 1;
inline constexpr int kOpeningFillColor = 2;

inline constexpr std::array<ComboItem, 5> kDisplayItems = {{
    {"adaptive", kAdaptiveDisplay},
    {"red mask", 0x0000FF},
    {"green mask", 0x00FF00},
    {"blue mask", 0xFF0000},
    {"other...", kPickColor},
}};
inline constexpr int kOpeningDisplay = 0;

// The Show list's data is the show mode.
inline constexpr int kShowOriginal = 0;
inline constexpr int kShowExtracted = 1;
inline constexpr std::array<ComboItem, 2> kShowItems = {{
    {"original", kShowOriginal},
    {"extracted", kShowExtracted},
}};

}  // namespace velmora

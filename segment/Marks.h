#pragma once

#include "image/Raster.h"

#include <cstdint>

namespace velmora {

// Mark map values.
inline constexpr std::uint8_t MarkNone = 0;
inline constexpr std::uint8_t MarkHighlight = 1;
inline constexpr std::uint8_t MarkFill = 2;

// What a fill click did to the mark map.
enum class FillResult {
    Nothing,  // the click was on highlight (or outside the map, a map of over 2^32 pixels, or no memory for the fill's
              // queue)
    Filled,   // an unmarked region became fill
    Emptied,  // a filled region became unmarked
};

// Floods the 4-connected region of equal marks containing (row, column): unmarked becomes fill,
// fill becomes unmarked, highlight is left alone. The mark map is a one-channel 8-bit raster.
FillResult fillMarkRegion(Raster& markMap, std::int32_t row, std::int32_t column);

// True when some pixel of the mark map holds the value (row-major search, stops at the first hit).
bool markContains(const Raster& markMap, std::uint8_t value);

// Rebuilds the seed map from the mark map of the same size: highlight is left open, the cells next
// to it become edge seeds, the rest fixed seeds; fill is object, everything else background.
void deriveSeeds(const Raster& markMap, Raster& seedMap);

}  // namespace velmora

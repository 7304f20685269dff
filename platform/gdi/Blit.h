#pragma once

#include "DeviceContext.h"

#include <cstdint>

namespace velmora::gdi {

inline constexpr std::uint32_t SRCCOPY = 0x00CC0020;

// Copies the source rectangle (picture coordinates of the source bitmap, origin top-left, whatever
// its row order) into the destination rectangle by nearest neighbour: destination column i, counted
// from the rectangle's left, takes source column sourceX + floor((i + 0.5) * sourceWidth / width),
// and rows likewise. Destination pixels outside its bitmap or clipping region are left alone, and so
// are those whose sample falls outside the source bitmap. An 8-bit source is drawn through its
// colour table.
//
// False, with nothing drawn, unless: the operation is SRCCOPY; the destination holds a 24-bit bitmap
// and the source another bitmap of 24 bits or 8 bits; all extents are positive (no mirroring); and
// the destination is in COLORONCOLOR mode when the size changes, the only stretch mode implemented.
bool stretchBlt(DeviceContext& destination, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                const DeviceContext& source, std::int32_t sourceX, std::int32_t sourceY, std::int32_t sourceWidth,
                std::int32_t sourceHeight, std::uint32_t rop);

// The same copy at 1:1, in any stretch mode.
bool bitBlt(DeviceContext& destination, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
            const DeviceContext& source, std::int32_t sourceX, std::int32_t sourceY, std::uint32_t rop);

}  // namespace velmora::gdi

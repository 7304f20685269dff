#pragma once

#include "image/Raster.h"

#include <cstddef>
#include <cstdint>

namespace velmora {

// For passes that write every byte of a whole-image map: fresh pages faulted in by one call cost
// less than a fault at each page's first write. The pages come in writable with their contents
// unchanged, so a range that shares a page with other data, or pages already in, are harmless;
// where the system cannot, nothing happens and the writes fault as before.
void prefaultForWrite(std::uint8_t* begin, std::size_t bytes);
// The same for rows first to end - 1 of a raster, when its row table lays them out as one block
// (the first and the last row as far apart as rows one rowBytes() apart); else nothing.
void prefaultRows(const Raster& raster, std::int32_t first, std::int32_t end);

}  // namespace velmora

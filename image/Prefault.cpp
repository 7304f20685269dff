#include "image/Prefault.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace velmora {

void prefaultForWrite(std::uint8_t* begin, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    if (bytes == 0)
        return;
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // Outward to whole pages: the first and the last page hold bytes of the range, so they are mapped.
    const auto start = reinterpret_cast<std::uintptr_t>(begin) & ~(page - 1);
    const auto stop = reinterpret_cast<std::uintptr_t>(begin) + bytes;
    madvise(reinterpret_cast<void*>(start), stop - start, MADV_POPULATE_WRITE);
#else
    (void)begin;
    (void)bytes;
#endif
}

void prefaultRows(const Raster& raster, std::int32_t first, std::int32_t end) {
    if (!raster.valid || first < 0 || end > raster.height || end - first < 1)
        return;
    const std::size_t rowBytes = raster.rowBytes();
    std::uint8_t* top = raster.rows[first];
    std::uint8_t* last = raster.rows[end - 1];
    const auto span = static_cast<std::size_t>(end - 1 - first) * rowBytes;
    // Rows in either order; any other row table is left to fault as it writes.
    if (last == top + span)
        prefaultForWrite(top, span + rowBytes);
    else if (top == last + span)
        prefaultForWrite(last, span + rowBytes);
}

}  // namespace velmora

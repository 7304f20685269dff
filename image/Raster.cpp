#include "image/Raster.h"

#include <cstring>
#include <new>

namespace velmora {

void Raster::create(std::int32_t newWidth, std::int32_t newHeight, std::int32_t newFormat, std::int32_t newDepth,
                    std::int32_t newRowOrder) {
    if (valid && newWidth == width && newHeight == height && newFormat == format && newDepth == depth &&
        newRowOrder == rowOrder)
        return;
    if (valid)
        release();
    valid = allocate(newWidth, newHeight, newFormat, newDepth, newRowOrder);
}

void Raster::lock(bool, bool) const { ++lockCount; }

void Raster::unlock() const { --lockCount; }

bool Raster::setGeometry(std::int32_t newWidth, std::int32_t newHeight, std::int32_t newFormat, std::int32_t newDepth,
                         std::int32_t newRowOrder) {
    width = newWidth;
    height = newHeight;
    format = newFormat;
    depth = newDepth;
    rowOrder = newRowOrder;
    return buildRows();
}

bool Raster::fillRowTable(std::uint8_t* first, std::size_t step) {
    rows.reset(new (std::nothrow) std::uint8_t*[static_cast<std::size_t>(height)]);
    if (!rows)
        return false;
    for (std::int32_t y = 0; y < height; ++y)
        rows[y] = first + static_cast<std::size_t>(y) * step;
    return true;
}

void Raster::copyFrom(const Raster& source) {
    if (&source == this || !source.valid)
        return;
    const bool sameGeometry = valid && width == source.width && height == source.height && format == source.format &&
                              depth == source.depth && rowOrder == source.rowOrder;
    if (!sameGeometry) {
        if (valid)
            release();
        valid = allocate(source.width, source.height, source.format, source.depth, source.rowOrder);
        if (!valid)
            return;
    }
    source.lock(true, false);
    lock(false, true);
    const std::size_t bytes = source.packedRowBytes();
    for (std::int32_t y = 0; y < height; ++y)
        std::memcpy(rows[y], source.rows[y], bytes);
    valid = source.valid;
    unlock();
    source.unlock();
}

}  // namespace velmora

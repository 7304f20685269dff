#pragma once

#include "image/Object.h"
#include "image/PixelLayout.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace velmora {

// Geometry, row table and reallocation protocol shared by every raster. Users read and write
// pixels directly: row y starts at rows[y], pixel x at rows[y] + x * pixelSize().
class Raster : public Object {
public:
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool valid = false;
    std::int32_t format = 0;
    std::int32_t depth = 0;
    std::int32_t rowOrder = 0;
    std::unique_ptr<std::uint8_t*[]> rows;
    mutable std::int32_t lockCount = 0;  // counts, excludes nothing

    // Keeps storage and pixels when the geometry is unchanged; callers learn of failure from `valid`.
    virtual void create(std::int32_t width, std::int32_t height, std::int32_t format, std::int32_t depth,
                        std::int32_t rowOrder);
    virtual std::size_t rowBytes() const = 0;
    virtual void lock(bool read, bool write) const;
    virtual void unlock() const;
    virtual bool allocate(std::int32_t width, std::int32_t height, std::int32_t format, std::int32_t depth,
                          std::int32_t rowOrder) = 0;
    virtual void release() = 0;
    virtual bool buildRows() = 0;

    bool isValid() const { return valid; }
    std::size_t pixelSize() const { return pixelBytes(format, depth); }
    std::size_t packedRowBytes() const { return pixelSize() * static_cast<std::size_t>(width); }

    // Becomes a copy of `source`, reallocating with this raster's own `allocate` when the geometry differs.
    void copyFrom(const Raster& source);

protected:
    Raster() = default;

    // For `allocate` implementations: stores the geometry, then builds the row table.
    bool setGeometry(std::int32_t width, std::int32_t height, std::int32_t format, std::int32_t depth,
                     std::int32_t rowOrder);

    // Row table of `height` entries `first + y * step`; false when it cannot be had.
    bool fillRowTable(std::uint8_t* first, std::size_t step);
};

}  // namespace velmora

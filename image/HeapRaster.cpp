#include "image/HeapRaster.h"

#include "image/PixelLayout.h"

#include <cstdlib>
#include <limits>

namespace velmora {

namespace {

constexpr std::size_t kPage = 4096;

// Large blocks start on a page boundary: the engine touches its maps in runs of cells sized to
// whole pages, and a run straddling two pages would cost two page faults instead of one.
std::uint8_t* allocateBlock(std::size_t size) {
    if (size < 16 * kPage)
        return static_cast<std::uint8_t*>(std::malloc(size));
    return static_cast<std::uint8_t*>(std::aligned_alloc(kPage, (size + kPage - 1) / kPage * kPage));
}

}  // namespace

HeapRaster::HeapRaster() {
    resetFields();
    create(1, 1, FormatBgr, Depth8, RowOrderBottomUp);
}

HeapRaster::~HeapRaster() { release(); }

void HeapRaster::resetFields() { m_block = nullptr; }

bool HeapRaster::allocate(std::int32_t newWidth, std::int32_t newHeight, std::int32_t newFormat, std::int32_t newDepth,
                          std::int32_t newRowOrder) {
    // Codes outside the size tables and empty or negative sizes have no storage to give.
    const std::size_t pixel = pixelBytes(newFormat, newDepth);
    if (pixel == 0 || newWidth < 1 || newHeight < 1)
        return false;
    const std::size_t limit = std::numeric_limits<std::size_t>::max();
    if (static_cast<std::size_t>(newWidth) > limit / pixel)
        return false;
    const std::size_t rowSize = pixel * static_cast<std::size_t>(newWidth);
    if (static_cast<std::size_t>(newHeight) > limit / rowSize)
        return false;
    // Uninitialised on purpose: new storage has undefined contents and whoever needs zeros clears it.
    m_block = allocateBlock(rowSize * static_cast<std::size_t>(newHeight));
    if (m_block == nullptr)
        return false;
    if (!setGeometry(newWidth, newHeight, newFormat, newDepth, newRowOrder)) {
        release();
        return false;
    }
    return true;
}

void HeapRaster::release() {
    std::free(m_block);
    m_block = nullptr;
    rows.reset();
}

bool HeapRaster::buildRows() { return fillRowTable(m_block, rowBytes()); }

}  // namespace velmora

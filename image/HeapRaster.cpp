#include "image/HeapRaster.h"

#include "image/PixelLayout.h"

#include <cstdlib>
#include <sys/mman.h>
#include <limits>

namespace velmora {

namespace {

// The size of a huge page, and how large a block must be to be worth one.
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kHugePageWorthy = 4 * kHugePage;

// A large map is written whole right after it is made: in huge pages its first touch costs a few
// hundred page faults instead of one per 4 KB, a third of a new engine's set-up at 12 megapixels.
std::uint8_t* allocateBlock(std::size_t size) {
    if (size < kHugePageWorthy)
        return static_cast<std::uint8_t*>(std::malloc(size));
    const std::size_t rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
    void* block = std::aligned_alloc(kHugePage, rounded);
    if (block != nullptr)
        madvise(block, rounded, MADV_HUGEPAGE);
    return static_cast<std::uint8_t*>(block);
}

}  // namespace

HeapRaster::HeapRaster() {
    resetFields();
    create(1, 1, FormatBgr, Depth8, RowOrderBottomUp);
}

HeapRaster::~HeapRaster() { release(); }

void HeapRaster::resetFields() { m_block = nullptr; }

bool HeapRaster::allocate(std::int32_t newWidth, std::int32_t newHeight, std::int32_t newFormat,
                          std::int32_t newDepth, std::int32_t newRowOrder) {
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

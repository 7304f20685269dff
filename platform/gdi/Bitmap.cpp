#include "Bitmap.h"

#include <cstdlib>

namespace velmora::gdi {

Bitmap::~Bitmap() { std::free(m_bits); }

std::uint8_t* Bitmap::pictureRow(std::int32_t y) const {
    const std::int32_t memoryRow = m_topDown ? y : m_height - 1 - y;
    return m_bits + static_cast<std::size_t>(memoryRow) * m_stride;
}

std::size_t Bitmap::strideFor(std::int32_t width, int bitCount) {
    const std::size_t rowBits = static_cast<std::size_t>(width) * static_cast<std::size_t>(bitCount);
    return ((rowBits + 31) / 32) * 4;
}

}  // namespace velmora::gdi

#pragma once

#include "BitmapInfo.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace velmora::gdi {

// A bitmap section: pixel memory we own, laid out as the header that created it says
// (rows padded to four bytes, top-down or bottom-up, 8-bit indexed or 24-bit blue-green-red).
class Bitmap {
public:
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    std::int32_t width() const { return m_width; }
    std::int32_t height() const { return m_height; }
    bool topDown() const { return m_topDown; }
    int bitCount() const { return m_bitCount; }
    std::size_t stride() const { return m_stride; }
    std::uint8_t* bits() const { return m_bits; }
    const std::vector<RgbQuad>& colorTable() const { return m_colorTable; }

    // Memory row holding picture row y (0 = top of the picture).
    std::uint8_t* pictureRow(std::int32_t y) const;

    // The row padding for a width and bit count: the row's bytes rounded up to a multiple of four.
    static std::size_t strideFor(std::int32_t width, int bitCount);

private:
    friend std::unique_ptr<Bitmap> makeSection(const BitmapInfo&);
    friend std::unique_ptr<Bitmap> createStockBitmap();
    Bitmap() = default;

    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
    bool m_topDown = false;
    int m_bitCount = 0;
    std::size_t m_stride = 0;
    std::uint8_t* m_bits = nullptr;
    std::vector<RgbQuad> m_colorTable;
};

}  // namespace velmora::gdi

#include "tests/gdi/Canvas.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace velmora::gdi::test {

Canvas::Canvas(std::int32_t width, std::int32_t height, bool topDown, std::uint16_t bitCount,
               const std::vector<RgbQuad>& colorTable)
    : m_context(createCompatibleDC(nullptr)) {
    BitmapInfo info{};
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = topDown ? -height : height;
    info.bmiHeader.biBitCount = bitCount;
    info.bmiHeader.biClrUsed = static_cast<std::uint32_t>(colorTable.size());
    std::copy(colorTable.begin(), colorTable.end(), info.bmiColors);
    m_bitmap = createDIBSection(m_context.get(), info, DIB_RGB_COLORS, nullptr);
    if (!m_bitmap)
        throw std::runtime_error("no section");
    selectObject(*m_context, m_bitmap.get());
}

Pixel Canvas::at(std::int32_t x, std::int32_t y) const {
    const std::uint8_t* p = m_bitmap->pictureRow(y) + static_cast<std::size_t>(x) * 3;
    return {p[0], p[1], p[2]};
}

void Canvas::set(std::int32_t x, std::int32_t y, Pixel pixel) {
    std::uint8_t* p = m_bitmap->pictureRow(y) + static_cast<std::size_t>(x) * 3;
    p[0] = pixel.blue;
    p[1] = pixel.green;
    p[2] = pixel.red;
}

void Canvas::fill(Pixel pixel) {
    for (std::int32_t y = 0; y < height(); ++y)
        for (std::int32_t x = 0; x < width(); ++x)
            set(x, y, pixel);
}

std::vector<std::uint8_t> sectionBytes(const DeviceContext& context) {
    const Bitmap& bitmap = *context.selectedBitmap();
    const std::uint8_t* first = bitmap.bits();
    return {first, first + bitmap.stride() * static_cast<std::size_t>(bitmap.height())};
}

}  // namespace velmora::gdi::test

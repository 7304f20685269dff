#include "image/ColorImage.h"

#include "image/PixelLayout.h"
#include "platform/gdi/Blit.h"

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

// Pixels from first to last inclusive; 0 when last is before first, where the difference could overflow.
std::int32_t extent(std::int32_t first, std::int32_t last) {
    return static_cast<std::int32_t>(std::max<std::int64_t>(std::int64_t{last} - first + 1, 0));
}

}  // namespace

ColorImage::ColorImage() {
    resetFields();
    create(1, 1, FormatBgr, Depth8, RowOrderBottomUp);
}

ColorImage::~ColorImage() { release(); }

void ColorImage::resetFields() {
    bits = nullptr;
    memoryDC.reset();
    bitmap.reset();
    previousBitmap = nullptr;
    gdi::BitmapInfoHeader& header = bitmapInfo.bmiHeader;
    header = gdi::BitmapInfoHeader{};
    header.biSize = sizeof(gdi::BitmapInfoHeader);
    header.biPlanes = 1;
    header.biCompression = gdi::BI_RGB;
    palette = bitmapInfo.bmiColors;
    stride = 0;
}

std::uint32_t ColorImage::strideFor(std::int32_t imageWidth, std::int32_t imageFormat) {
    const std::uint32_t rowBytes = static_cast<std::uint32_t>(imageWidth) * (imageFormat == FormatGray ? 1u : 3u);
    return (rowBytes + 3u) & ~3u;
}

bool ColorImage::allocate(std::int32_t newWidth, std::int32_t newHeight, std::int32_t newFormat, std::int32_t newDepth,
                          std::int32_t newRowOrder) {
    if (newWidth < 1 || newHeight < 1)
        return false;
    gdi::BitmapInfoHeader& header = bitmapInfo.bmiHeader;
    if (newFormat == FormatGray) {
        header.biBitCount = 8;
        header.biClrUsed = gdi::kColorTableSize;
        for (int i = 0; i < gdi::kColorTableSize; ++i) {
            const auto level = static_cast<std::uint8_t>(i);
            palette[i] = gdi::RgbQuad{level, level, level, 0};
        }
    } else if (newFormat == FormatBgr || newFormat == FormatBgrAlt) {
        header.biBitCount = 24;
        header.biClrUsed = 0;
    } else {
        return false;
    }
    // The stride must fit its unsigned 32-bit field.
    if (newWidth > (std::numeric_limits<std::int32_t>::max() - 3) / (newFormat == FormatGray ? 1 : 3))
        return false;
    header.biWidth = newWidth;
    if (newRowOrder == RowOrderTopDown)
        header.biHeight = -newHeight;
    else if (newRowOrder == RowOrderBottomUp)
        header.biHeight = newHeight;
    else
        return false;
    if (newDepth != Depth8)
        return false;

    memoryDC = gdi::createCompatibleDC(nullptr);
    if (!memoryDC)
        return false;
    bitmap = gdi::createDIBSection(memoryDC.get(), bitmapInfo, gdi::DIB_RGB_COLORS, &bits);
    if (!bitmap) {
        memoryDC.reset();
        return false;
    }
    previousBitmap = gdi::selectObject(*memoryDC, bitmap.get());
    if (!setGeometry(newWidth, newHeight, newFormat, newDepth, newRowOrder)) {
        release();
        return false;
    }
    return true;
}

void ColorImage::release() {
    if (memoryDC)
        gdi::selectObject(*memoryDC, previousBitmap);
    bitmap.reset();
    memoryDC.reset();
    bits = nullptr;
    rows.reset();
}

void ColorImage::blit(gdi::DeviceContext& destination, std::int32_t x, std::int32_t y, std::int32_t destinationWidth,
                      std::int32_t destinationHeight, std::int32_t sourceX, std::int32_t sourceY,
                      std::int32_t sourceWidth, std::int32_t sourceHeight, std::uint32_t rop) {
    if (!valid || !bitmap || !memoryDC)
        return;
    destination.setStretchMode(gdi::COLORONCOLOR);
    gdi::stretchBlt(destination, x, y, destinationWidth, destinationHeight, *memoryDC, sourceX, sourceY, sourceWidth,
                    sourceHeight, rop);
}

void ColorImage::drawRegion(gdi::DeviceContext& destination, std::int32_t x, std::int32_t y, std::int32_t left,
                            std::int32_t top, std::int32_t right, std::int32_t bottom, std::int32_t destinationWidth,
                            std::int32_t destinationHeight, std::uint32_t rop) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width - 1);
    bottom = std::min(bottom, height - 1);
    blit(destination, x, y, destinationWidth, destinationHeight, left, top, extent(left, right), extent(top, bottom),
         rop);
}

bool ColorImage::buildRows() {
    stride = strideFor(width, format);
    return fillRowTable(bits, stride);
}

}  // namespace velmora

#include "DeviceContext.h"

#include <cstdlib>
#include <limits>
#include <new>

namespace velmora::gdi {

namespace {

bool headerCanBeLaidOut(const BitmapInfoHeader& header) {
    if (header.biSize != sizeof(BitmapInfoHeader) || header.biPlanes != 1 || header.biCompression != BI_RGB)
        return false;
    if (header.biBitCount != 8 && header.biBitCount != 24)
        return false;
    if (header.biWidth < 1 || header.biHeight == 0 || header.biHeight == std::numeric_limits<std::int32_t>::min())
        return false;
    return header.biClrUsed <= static_cast<std::uint32_t>(kColorTableSize);
}

}  // namespace

std::unique_ptr<Bitmap> makeSection(const BitmapInfo& info) {
    const BitmapInfoHeader& header = info.bmiHeader;
    if (!headerCanBeLaidOut(header))
        return nullptr;
    const std::int32_t height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    const std::size_t stride = Bitmap::strideFor(header.biWidth, header.biBitCount);
    if (stride > std::numeric_limits<std::size_t>::max() / static_cast<std::size_t>(height))
        return nullptr;
    // Fresh sections come zeroed; calloc gives that without touching pages the system already zeroed.
    auto* bits = static_cast<std::uint8_t*>(std::calloc(static_cast<std::size_t>(height), stride));
    if (bits == nullptr)
        return nullptr;

    std::unique_ptr<Bitmap> bitmap(new (std::nothrow) Bitmap);
    if (!bitmap) {
        std::free(bits);
        return nullptr;
    }
    bitmap->m_width = header.biWidth;
    bitmap->m_height = height;
    bitmap->m_topDown = header.biHeight < 0;
    bitmap->m_bitCount = header.biBitCount;
    bitmap->m_stride = stride;
    bitmap->m_bits = bits;
    if (header.biBitCount == 8) {
        const std::uint32_t used = header.biClrUsed == 0 ? kColorTableSize : header.biClrUsed;
        bitmap->m_colorTable.assign(info.bmiColors, info.bmiColors + used);
    }
    return bitmap;
}

std::unique_ptr<Bitmap> createStockBitmap() {
    std::unique_ptr<Bitmap> bitmap(new Bitmap);
    bitmap->m_width = 1;
    bitmap->m_height = 1;
    bitmap->m_bitCount = 1;
    bitmap->m_stride = 4;
    bitmap->m_bits = static_cast<std::uint8_t*>(std::calloc(1, 4));
    return bitmap;
}

Bitmap* stockBitmap() {
    static const std::unique_ptr<Bitmap> stock = createStockBitmap();
    return stock.get();
}

DeviceContext::DeviceContext() : m_bitmap(stockBitmap()) {}

Bitmap* DeviceContext::selectBitmap(Bitmap* bitmap) {
    Bitmap* previous = m_bitmap;
    m_bitmap = bitmap;
    return previous;
}

const Pen* DeviceContext::selectPen(const Pen* pen) {
    const Pen* previous = m_pen;
    m_pen = pen;
    return previous;
}

int DeviceContext::setRop2(int mode) {
    if (mode != R2_COPYPEN && mode != R2_XORPEN)
        return 0;
    const int previous = m_rop2;
    m_rop2 = mode;
    return previous;
}

std::unique_ptr<DeviceContext> createCompatibleDC(const DeviceContext*) {
    return std::unique_ptr<DeviceContext>(new (std::nothrow) DeviceContext);
}

std::unique_ptr<Bitmap> createDIBSection(const DeviceContext*, const BitmapInfo& info, std::uint32_t usage,
                                         std::uint8_t** bits) {
    std::unique_ptr<Bitmap> bitmap = usage == DIB_RGB_COLORS ? makeSection(info) : nullptr;
    if (bits != nullptr)
        *bits = bitmap ? bitmap->bits() : nullptr;
    return bitmap;
}

Bitmap* selectObject(DeviceContext& context, Bitmap* bitmap) { return context.selectBitmap(bitmap); }

const Pen* selectObject(DeviceContext& context, const Pen* pen) { return context.selectPen(pen); }

int setROP2(DeviceContext& context, int mode) { return context.setRop2(mode); }

int excludeClipRect(DeviceContext& context, std::int32_t left, std::int32_t top, std::int32_t right,
                    std::int32_t bottom) {
    Region region = context.clipRegion() ? *context.clipRegion() : Region(context.bounds());
    region.subtract({left, top, right, bottom});
    context.setClipRegion(std::move(region));
    return context.clipRegion()->complexity();
}

}  // namespace velmora::gdi

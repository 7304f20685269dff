#pragma once

#include "image/Raster.h"
#include "platform/gdi/BitmapInfo.h"
#include "platform/gdi/DeviceContext.h"

#include <cstdint>
#include <memory>

namespace velmora {

// A raster whose pixels live in a bitmap section selected into a memory device context of its
// own, so the same bytes are addressed through the row table and drawn into a window. 24-bit
// (formats 2 and 8, stored blue, green, red) or 8-bit grey (format 1); depth 1 only.
class ColorImage : public Raster {
public:
    std::uint8_t* bits = nullptr;
    std::unique_ptr<gdi::DeviceContext> memoryDC;
    gdi::BitmapInfo bitmapInfo;
    gdi::RgbQuad* palette = bitmapInfo.bmiColors;
    std::unique_ptr<gdi::Bitmap> bitmap;
    gdi::Bitmap* previousBitmap = nullptr;
    std::uint32_t stride = 0;

    ColorImage();
    ~ColorImage() override;

    std::size_t rowBytes() const override { return stride; }
    bool allocate(std::int32_t width, std::int32_t height, std::int32_t format, std::int32_t depth,
                  std::int32_t rowOrder) override;
    void release() override;
    bool buildRows() override;
    virtual void resetFields();

    static std::uint32_t strideFor(std::int32_t width, std::int32_t format);
};

}  // namespace velmora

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
    // Stretches the source rectangle (picture coordinates, origin top-left, whatever the row order)
    // into the destination rectangle and leaves the destination in COLORONCOLOR mode. Draws nothing
    // without storage.
    virtual void blit(gdi::DeviceContext& destination, std::int32_t x, std::int32_t y, std::int32_t destinationWidth,
                      std::int32_t destinationHeight, std::int32_t sourceX, std::int32_t sourceY,
                      std::int32_t sourceWidth, std::int32_t sourceHeight, std::uint32_t rop);

    // Draws the part between the inclusive source corners, cut to the image, into the destination
    // rectangle.
    void drawRegion(gdi::DeviceContext& destination, std::int32_t x, std::int32_t y, std::int32_t left,
                    std::int32_t top, std::int32_t right, std::int32_t bottom, std::int32_t destinationWidth,
                    std::int32_t destinationHeight, std::uint32_t rop);

    static std::uint32_t strideFor(std::int32_t width, std::int32_t format);
};

}  // namespace velmora

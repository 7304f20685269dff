#pragma once

#include "image/Raster.h"

namespace velmora {

// A raster whose pixels are one packed heap block: row y starts y * rowBytes() into it, whatever
// the row order says.
class HeapRaster : public Raster {
public:
    HeapRaster();
    ~HeapRaster() override;

    std::size_t rowBytes() const override { return packedRowBytes(); }
    bool allocate(std::int32_t width, std::int32_t height, std::int32_t format, std::int32_t depth,
                  std::int32_t rowOrder) override;
    void release() override;
    bool buildRows() override;
    virtual void resetFields();

    std::uint8_t* block() const { return m_block; }
    std::size_t blockBytes() const { return valid ? rowBytes() * static_cast<std::size_t>(height) : 0; }

private:
    std::uint8_t* m_block = nullptr;
};

}  // namespace velmora

#pragma once

#include "platform/gdi/DeviceContext.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

namespace velmora::gdi::test {

struct Pixel {
    std::uint8_t blue = 0, green = 0, red = 0;
    friend bool operator==(const Pixel&, const Pixel&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Pixel& p) {
        return out << "(b " << int{p.blue} << ", g " << int{p.green} << ", r " << int{p.red} << ")";
    }
};

// A memory context with a section of its own selected. Pixels are addressed in picture
// coordinates (row 0 at the top) whatever the row order.
class Canvas {
public:
    Canvas(std::int32_t width, std::int32_t height, bool topDown = true, std::uint16_t bitCount = 24,
           const std::vector<RgbQuad>& colorTable = {});

    DeviceContext& context() { return *m_context; }
    std::int32_t width() const { return m_bitmap->width(); }
    std::int32_t height() const { return m_bitmap->height(); }

    Pixel at(std::int32_t x, std::int32_t y) const;
    void set(std::int32_t x, std::int32_t y, Pixel pixel);
    std::uint8_t index(std::int32_t x, std::int32_t y) const { return m_bitmap->pictureRow(y)[x]; }
    void setIndex(std::int32_t x, std::int32_t y, std::uint8_t value) { m_bitmap->pictureRow(y)[x] = value; }
    void fill(Pixel pixel);

private:
    std::unique_ptr<DeviceContext> m_context;
    std::unique_ptr<Bitmap> m_bitmap;
};

// Every byte of the section selected into the context, padding included.
std::vector<std::uint8_t> sectionBytes(const DeviceContext& context);

}  // namespace velmora::gdi::test

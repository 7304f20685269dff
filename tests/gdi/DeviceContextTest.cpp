#include "platform/gdi/DeviceContext.h"

#include <gtest/gtest.h>

namespace velmora::gdi {
namespace {

BitmapInfo headerFor(std::int32_t width, std::int32_t height, std::uint16_t bitCount) {
    BitmapInfo info{};
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biBitCount = bitCount;
    return info;
}

TEST(DeviceContext, FreshContextHoldsTheStockBitmapAndSelectReturnsThePrevious) {
    auto context = createCompatibleDC(nullptr);
    ASSERT_TRUE(context);
    EXPECT_EQ(context->selectedBitmap(), stockBitmap());
    std::uint8_t* bits = nullptr;
    auto section = createDIBSection(context.get(), headerFor(3, 2, 24), DIB_RGB_COLORS, &bits);
    ASSERT_TRUE(section);
    EXPECT_EQ(selectObject(*context, section.get()), stockBitmap());
    EXPECT_EQ(selectObject(*context, stockBitmap()), section.get());
}

TEST(DeviceContext, SectionLayoutFollowsTheHeader) {
    struct Case {
        std::int32_t width, height;
        std::uint16_t bitCount;
        std::size_t stride;
        bool topDown;
    };
    for (const Case& c :
         {Case{5, 3, 8, 8, false}, Case{5, -3, 24, 16, true}, Case{4, 2, 24, 12, false}, Case{1, 1, 8, 4, false}}) {
        std::uint8_t* bits = nullptr;
        auto section = createDIBSection(nullptr, headerFor(c.width, c.height, c.bitCount), DIB_RGB_COLORS, &bits);
        ASSERT_TRUE(section) << c.width << "x" << c.height;
        EXPECT_EQ(section->stride(), c.stride);
        EXPECT_EQ(section->topDown(), c.topDown);
        EXPECT_EQ(bits, section->bits());
        const std::int32_t rows = c.height < 0 ? -c.height : c.height;
        // Picture row 0 is memory row 0 only for a top-down section.
        EXPECT_EQ(section->pictureRow(0), bits + (c.topDown ? 0 : (rows - 1) * c.stride));
        EXPECT_EQ(bits[0], 0) << "fresh sections are zeroed";
    }
}

TEST(DeviceContext, SectionRefusesHeadersItCannotLayOut) {
    BitmapInfo planes = headerFor(2, 2, 24);
    planes.bmiHeader.biPlanes = 2;
    BitmapInfo compressed = headerFor(2, 2, 24);
    compressed.bmiHeader.biCompression = 1;
    for (const BitmapInfo& info :
         {headerFor(0, 2, 24), headerFor(2, 0, 24), headerFor(2, 2, 16), headerFor(2, 2, 32), planes, compressed}) {
        std::uint8_t* bits = reinterpret_cast<std::uint8_t*>(1);
        EXPECT_FALSE(createDIBSection(nullptr, info, DIB_RGB_COLORS, &bits));
        EXPECT_EQ(bits, nullptr);
    }
}

}  // namespace
}  // namespace velmora::gdi

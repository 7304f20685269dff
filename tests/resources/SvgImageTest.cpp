#include "platform/ui/SvgImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace velmora::ui {
namespace {

constexpr std::string_view kHalfRed =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4" viewBox="0 0 4 4">)"
    R"(<rect x="0" y="0" width="2" height="4" fill="#ff0000"/>)"
    R"(<rect x="2" y="0" width="2" height="4" fill="#0000ff" fill-opacity="0.5"/></svg>)";

struct SvgCase {
    const char* name;
    std::string_view svg;
    int width, height;
    bool rendered;
};

class RenderSvg : public ::testing::TestWithParam<SvgCase> {};

TEST_P(RenderSvg, SizeOrEmpty) {
    const SvgCase& c = GetParam();
    const ImageData image = renderSvg(c.svg, c.width, c.height);
    if (!c.rendered) {
        EXPECT_EQ(image.width, 0);
        EXPECT_TRUE(image.pixels.empty());
        return;
    }
    ASSERT_EQ(image.width, c.width);
    ASSERT_EQ(image.height, c.height);
    ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(c.width * c.height));
    // The view box fills the image: left half opaque red, right half blue at half alpha, straight.
    EXPECT_EQ(image.pixels[0], 0xFFFF0000u);
    const std::uint32_t right = image.pixels[static_cast<std::size_t>(c.width - 1)];
    EXPECT_NEAR(static_cast<double>(right >> 24), 128.0, 1.0);
    EXPECT_EQ(right & 0x00FFFF00u, 0u);
    EXPECT_GE(right & 0xFFu, 0xFEu);
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderSvg,
                         ::testing::Values(SvgCase{"NativeSize", kHalfRed, 4, 4, true},
                                           SvgCase{"Doubled", kHalfRed, 8, 8, true},
                                           SvgCase{"NotSvg", "<html>", 4, 4, false}, SvgCase{"Empty", "", 4, 4, false},
                                           SvgCase{"ZeroWidth", kHalfRed, 0, 4, false},
                                           SvgCase{"NegativeHeight", kHalfRed, 4, -1, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace velmora::ui

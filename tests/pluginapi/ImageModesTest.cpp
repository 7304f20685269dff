#include "pluginapi/ImageModes.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace velmora::pluginapi {
namespace {

TEST(ImageModes, EveryModeHasItsOwnNameAndFlag) {
    std::set<std::pair<std::size_t, std::uint8_t>> flags;
    for (std::size_t i = 0; i < kImageModes.size(); ++i) {
        const ImageModeInfo& info = kImageModes[i];
        SCOPED_TRACE(info.name);
        EXPECT_EQ(static_cast<std::size_t>(info.mode), i);
        EXPECT_EQ(modeNamed(info.name), info.mode);
        EXPECT_TRUE(flags.insert({info.flagByte, info.flagBit}).second);
        EXPECT_LT(info.flagByte, kModeFlagsSize);
        EXPECT_EQ(info.flagBit & (info.flagBit - 1), 0) << "one bit";
    }
    EXPECT_EQ(modeNamed("rgbmode"), std::nullopt);
    EXPECT_EQ(modeNamed("PSHOP_ImageMode"), std::nullopt);
}

TEST(ImageModes, FlagsTakeExactlyTheModesTheyWereMadeFor) {
    EXPECT_EQ(modeFlagsFor({ImageMode::Rgb}), (ModeFlags{0x10, 0x00, 0x00, 0x00}));
    EXPECT_EQ(modeFlagsFor({ImageMode::GrayScale, ImageMode::Lab}), (ModeFlags{0x40, 0x40, 0x00, 0x00}));
    const ModeFlags rgbOnly = modeFlagsFor({ImageMode::Rgb});
    for (const ImageModeInfo& info : kImageModes)
        EXPECT_EQ(flagsTake(rgbOnly, info.mode), info.mode == ImageMode::Rgb) << info.name;
}

}  // namespace
}  // namespace velmora::pluginapi

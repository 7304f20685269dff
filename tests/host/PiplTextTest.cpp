#include "host/PiplText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::host {
namespace {

using pluginapi::fourCharCode;
using pluginapi::ImageMode;

TEST(PiplText, AbsentPropertiesAreSaidSo) {
    pluginapi::Pipl pipl;
    pipl.kind = fourCharCode("8BFM");
    pipl.entryPoint = "Main";
    const std::vector<std::string> expected = {
        "kind: 8BFM",        "name: (absent)",        "category: (absent)",          "modes: (absent)",
        "version: (absent)", "terminology: (absent)", "enable expression: (absent)", "entry point: \"Main\"",
    };
    EXPECT_EQ(piplLines(pipl), expected);
}

TEST(PiplText, TextsAndCodesCannotBreakTheLine) {
    pluginapi::Pipl pipl;
    pipl.kind = 0x38424601;
    pipl.name = "a \"b\"\\\n\xff";
    pipl.modes = pluginapi::modeFlagsFor({ImageMode::GrayScale, ImageMode::Rgb, ImageMode::Lab});
    pipl.modes->at(3) = 0x01;
    pipl.version = 0x00020003;
    pipl.terminology = pluginapi::Terminology{7, fourCharCode("ab\tc"), fourCharCode("selM"), 1, "x\"y"};
    const std::vector<std::string> lines = piplLines(pipl);
    EXPECT_EQ(lines[0], "kind: 0x38424601");
    EXPECT_EQ(lines[1], "name: \"a \\x22b\\x22\\x5c\\x0a\\xff\"");
    EXPECT_EQ(lines[3], "modes: GrayScaleMode, RGBMode, LabMode (flags 50400001)");
    EXPECT_EQ(lines[4], "version: 2.3");
    EXPECT_EQ(lines[5], "terminology: version 7, class 0x61620963, event selM, resource id 1, scope \"x\\x22y\"");
}

TEST(PiplText, HexIsLowercaseWithoutSeparators) {
    EXPECT_EQ(hexText(std::vector<std::uint8_t>{0x00, 0x0f, 0xa0, 0xff}), "000fa0ff");
    EXPECT_EQ(hexText({}), "");
}

}  // namespace
}  // namespace velmora::host

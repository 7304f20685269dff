#include "tools/segment/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::tool {
namespace {

TEST(CommandLine, ReadsEveryOptionInAnyOrder) {
    Options options;
    std::string error;
    ASSERT_EQ(parseCommandLine({"--timing", "--mask", "m.pgm", "--marks", "k.pgm", "--max-generations", "0", "--labels",
                                "l.pgm", "--smoothing", "--ops", "o.txt", "--strengths", "s.f64", "--image", "i.ppm"},
                               options, error),
              CommandLineResult::Run)
        << error;
    EXPECT_EQ(options.imagePath, "i.ppm");
    EXPECT_EQ(options.marksPath, "k.pgm");
    EXPECT_EQ(options.opsPath, "o.txt");
    EXPECT_EQ(options.strengthsPath, "s.f64");
    EXPECT_EQ(options.labelsPath, "l.pgm");
    EXPECT_EQ(options.maskPath, "m.pgm");
    EXPECT_TRUE(options.smoothing);
    EXPECT_TRUE(options.timing);
    EXPECT_EQ(options.maxGenerations, 0u);

    ASSERT_EQ(parseCommandLine({"--image", "i.ppm", "--marks", "k.pgm"}, options, error), CommandLineResult::Run);
    EXPECT_EQ(options.maxGenerations, 100000u);
    EXPECT_FALSE(options.smoothing);
    EXPECT_TRUE(options.maskPath.empty());
}

TEST(CommandLine, RefusesBadArgumentsNamingThem) {
    const std::vector<std::pair<std::vector<std::string>, const char*>> cases = {
        {{"--marks", "k.pgm"}, "--image is required"},
        {{"--image", "i.ppm"}, "--marks is required"},
        {{"--image", "i.ppm", "--marks", "k.pgm", "extra"}, "unknown argument 'extra'"},
        {{"--image", "i.ppm", "--marks", "k.pgm", "--mask=m.pgm"}, "unknown argument '--mask=m.pgm'"},
        {{"--image", "i.ppm", "--marks"}, "--marks needs a value"},
        {{"--image", "--marks", "k.pgm"}, "--image needs a value"},
        {{"--image", "", "--marks", "k.pgm"}, "--image needs a value"},
        {{"--image", "a", "--image", "b", "--marks", "k"}, "--image is given twice"},
        {{"--image", "a", "--marks", "k", "--timing", "--timing"}, "--timing is given twice"},
        {{"--image", "a", "--marks", "k", "--max-generations", "-1"}, "--max-generations: '-1' is not an integer"},
        {{"--image", "a", "--marks", "k", "--max-generations", "1e3"}, "--max-generations: '1e3' is not an integer"},
        {{"--image", "a", "--marks", "k", "--max-generations", "18446744073709551616"},
         "--max-generations: '18446744073709551616' is not an integer"},
    };
    for (const auto& [arguments, expected] : cases) {
        SCOPED_TRACE(expected);
        Options options;
        std::string error;
        EXPECT_EQ(parseCommandLine(arguments, options, error), CommandLineResult::Error);
        EXPECT_EQ(error.rfind(expected, 0), 0u) << error;
    }
}

}  // namespace
}  // namespace velmora::tool

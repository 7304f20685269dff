#include "filterhost/InfoCommand.h"
#include "tests/host/Fixtures.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace velmora::filterhost {
namespace {

struct Outcome {
    int status;
    std::string out;
    std::string errors;
};

Outcome info(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream errors;
    const int status = runInfo(arguments, out, errors);
    return {status, out.str(), errors.str()};
}

TEST(InfoCommand, PrintsOnePropertyALine) {
    const Outcome outcome = info({host::fixtures::kPlugin});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.errors, "");
    EXPECT_EQ(outcome.out,
              "kind: 8BFM\n"
              "name: \"Velmora Mask Extract...\"\n"
              "category: \"Kiv\"\n"
              "modes: RGBMode (flags 10000000)\n"
              "version: 1.0\n"
              "terminology: version 0, class sdk7, event selM, resource id 16000, scope \"Kiv Velmora Mask Extract\"\n"
              "enable expression: \"in( PSHOP_ImageMode, RGBMode) && PSHOP_ImageDepth == 8\"\n"
              "entry point: \"PluginMain\"\n");
}

TEST(InfoCommand, RawPrintsTheSectionAsHex) {
    const std::string expectedStart =
        "01000000000008000000"
        "4d494238"
        "646e696b"
        "00000000"
        "04000000"
        "4d464238";
    const std::string expectedEnd =
        "4d494238"
        "36387877"
        "00000000"
        "0c000000"
        "506c7567696e4d61696e0000\n";
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--raw", host::fixtures::kPlugin},
                                                      std::vector<std::string>{host::fixtures::kPlugin, "--raw"}}) {
        const Outcome outcome = info(arguments);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.errors, "");
        ASSERT_EQ(outcome.out.size(), 2 * 298u + 1);
        EXPECT_EQ(outcome.out.substr(0, expectedStart.size()), expectedStart);
        EXPECT_EQ(outcome.out.substr(outcome.out.size() - expectedEnd.size()), expectedEnd);
    }
}

TEST(InfoCommand, RefusesWithOneLineAndStatusTwo) {
    const std::string usage = "; usage: filterhost info [--raw] PLUGIN\n";
    const std::string withoutPipl = host::fixtures::kWithoutPipl;
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "filterhost: info: no PLUGIN given" + usage},
        {{"--raw"}, "filterhost: info: no PLUGIN given" + usage},
        {{"a.8bf", "b.8bf"}, "filterhost: info: more than one PLUGIN given" + usage},
        {{"--raw", "--raw", "a.8bf"}, "filterhost: info: --raw is given twice" + usage},
        {{"--hex", "a.8bf"}, "filterhost: info: unknown option '--hex'" + usage},
        {{""}, "filterhost: info: an empty PLUGIN name" + usage},
        {{"no\nsuch.8bf"}, "filterhost: no\\x0asuch.8bf: cannot open: No such file or directory\n"},
        {{"--raw", withoutPipl}, "filterhost: " + withoutPipl + ": no .pipl section\n"},
    };
    for (const auto& [arguments, expected] : cases) {
        const Outcome outcome = info(arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.errors, expected);
    }
}

}  // namespace
}  // namespace velmora::filterhost

#include "host/DocumentCheck.h"
#include "pluginapi/PiplDecoder.h"
#include "pluginapi/PiplResource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::host {
namespace {

using pluginapi::ImageMode;

pluginapi::Pipl filterPipl() {
    pluginapi::Pipl pipl;
    std::string problem;
    EXPECT_TRUE(pluginapi::decodePipl(pluginapi::kFilterPipl, pipl, problem)) << problem;
    return pipl;
}

// Why the filter is disabled for the document, or "" when it is enabled (and then gives no reason).
std::string whyDisabled(const pluginapi::Pipl& pipl, const Document& document) {
    std::string reason;
    const bool enabled = filterEnabled(pipl, document, reason);
    EXPECT_EQ(enabled, reason.empty());
    return reason;
}

TEST(DocumentCheck, TheFilterTakesEightBitRgbOnly) {
    const std::vector<std::pair<Document, std::string>> cases = {
        {{ImageMode::Rgb, 8}, ""},
        {{ImageMode::GrayScale, 8}, "the filter does not take 8-bit GrayScaleMode documents (its modes: RGBMode)"},
        {{ImageMode::Indexed, 8}, "the filter does not take 8-bit IndexedMode documents (its modes: RGBMode)"},
        {{ImageMode::Rgb, 16}, "the filter's enable expression excludes 16-bit RGBMode documents"},
        {{ImageMode::Rgb, 32}, "the filter's enable expression excludes 32-bit RGBMode documents"},
        {{ImageMode::Rgb, 12}, "a document depth of 12 bits is none of 1, 8, 16 and 32"},
    };
    const pluginapi::Pipl pipl = filterPipl();
    for (const auto& [document, expected] : cases)
        EXPECT_EQ(whyDisabled(pipl, document), expected);
}

TEST(DocumentCheck, EachTestAppliesOnlyWhenThePropertyIsThere) {
    pluginapi::Pipl pipl = filterPipl();
    pipl.modes.reset();
    EXPECT_EQ(whyDisabled(pipl, {ImageMode::GrayScale, 16}),
              "the filter's enable expression excludes 16-bit GrayScaleMode documents");
    pipl.enableExpression.reset();
    EXPECT_EQ(whyDisabled(pipl, {ImageMode::GrayScale, 16}), "");
    pipl.modes = pluginapi::ModeFlags{};
    EXPECT_EQ(whyDisabled(pipl, {ImageMode::Rgb, 8}),
              "the filter does not take 8-bit RGBMode documents (its modes: none)");
}

TEST(DocumentCheck, AnUnusableExpressionDisablesTheFilterWithItsProblem) {
    pluginapi::Pipl pipl = filterPipl();
    pipl.enableExpression = "in( PSHOP_ImageMode, RGBMode) && PSHOP_ImageDepht == 8";
    EXPECT_EQ(whyDisabled(pipl, {ImageMode::Rgb, 8}),
              "the filter's enable expression is unusable: unknown name 'PSHOP_ImageDepht' at column 34");
}

}  // namespace
}  // namespace velmora::host

#include "host/EnableExpression.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::host {
namespace {

using pluginapi::ImageMode;

constexpr char kFilterExpression[] = "in( PSHOP_ImageMode, RGBMode) && PSHOP_ImageDepth == 8";

struct Evaluation {
    std::string expression;
    Document document;
    bool expected;
};

TEST(EnableExpression, EvaluatesForTheDocument) {
    const std::vector<Evaluation> cases = {
        {kFilterExpression, {ImageMode::Rgb, 8}, true},
        {kFilterExpression, {ImageMode::Rgb, 16}, false},
        {kFilterExpression, {ImageMode::GrayScale, 8}, false},
        {kFilterExpression, {ImageMode::Indexed, 8}, false},
        {"true", {}, true},
        {"false", {}, false},
        {"!false", {}, true},
        {"!!true", {}, true},
        {"true == false", {}, false},
        {"PSHOP_ImageDepth < 16", {ImageMode::Rgb, 8}, true},
        {"PSHOP_ImageDepth <= 8", {ImageMode::Rgb, 8}, true},
        {"PSHOP_ImageDepth > 8", {ImageMode::Rgb, 16}, true},
        {"PSHOP_ImageDepth >= 32", {ImageMode::Rgb, 16}, false},
        {"PSHOP_ImageDepth != 8", {ImageMode::Rgb, 8}, false},
        {"8 == PSHOP_ImageDepth", {ImageMode::Rgb, 8}, true},
        {"007 == 7", {}, true},
        {"RGBMode == PSHOP_ImageMode", {ImageMode::Rgb, 8}, true},
        {"PSHOP_ImageMode != LabMode", {ImageMode::Lab, 8}, false},
        {"in(PSHOP_ImageMode, GrayScaleMode, RGBMode, LabMode)", {ImageMode::Lab, 8}, true},
        {"in(PSHOP_ImageMode, GrayScaleMode, RGBMode, LabMode)", {ImageMode::Cmyk, 8}, false},
        {"true || false && false", {}, true},
        {"(true || false) && false", {}, false},
        {"!in(PSHOP_ImageMode, BitmapMode, IndexedMode) || PSHOP_ImageDepth == 1", {ImageMode::Bitmap, 1}, true},
        {" \tin ( PSHOP_ImageMode ,RGBMode )&&PSHOP_ImageDepth==8\n", {ImageMode::Rgb, 8}, true},
    };
    for (const Evaluation& evaluation : cases) {
        SCOPED_TRACE(evaluation.expression);
        std::string problem;
        EXPECT_EQ(evaluateEnableExpression(evaluation.expression, evaluation.document, problem), evaluation.expected);
        EXPECT_EQ(problem, "");
    }
}

TEST(EnableExpression, ExplainsWhatItCannotEvaluate) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "expected a name or an integer at the end"},
        {"   ", "expected a name or an integer at the end"},
        {"!", "expected a name or an integer at the end"},
        {"true &&", "expected a name or an integer at the end"},
        {"()", "expected a name or an integer at column 2"},
        {"PSHOP_ImageDepth", "'PSHOP_ImageDepth' at column 1 is not a condition"},
        {"8", "'8' at column 1 is not a condition"},
        {"PSHOP_ImageMod == RGBMode", "unknown name 'PSHOP_ImageMod' at column 1"},
        {"PSHOP_ImageMode == RGB", "unknown name 'RGB' at column 20"},
        {"in PSHOP_ImageMode", "unknown name 'in' at column 1"},
        {"PSHOP_ImageMode == 8", "'==' at column 17 compares a mode with an integer"},
        {"PSHOP_ImageMode < RGBMode", "'<' at column 17 orders integers only"},
        {"true >= false", "'>=' at column 6 orders integers only"},
        {"in(PSHOP_ImageMode)", "expected ',' at column 19"},
        {"in(PSHOP_ImageMode, 8)", "expected a name at column 21"},
        {"in(PSHOP_ImageMode, PSHOP_ImageDepth)", "in() compares a mode with an integer at column 21"},
        {"in(PSHOP_ImageMode, RGBMode", "expected ',' or ')' at the end"},
        {"(true", "expected ')' at the end"},
        {"true)", "unexpected ')' at column 5"},
        {"PSHOP_ImageDepth == 8 == 8", "unexpected '==' at column 23"},
        {"true & false", "unexpected character '&' at column 6"},
        {"PSHOP_ImageDepth = 8", "unexpected character '=' at column 18"},
        {"-8 < PSHOP_ImageDepth", "unexpected character '-' at column 1"},
        {std::string("true \x01"), "unexpected character '\\x01' at column 6"},
        {"PSHOP_ImageDepth == 99999999999999999999", "integer 99999999999999999999 at column 21 is too large"},
    };
    for (const auto& [expression, expected] : cases) {
        SCOPED_TRACE(expression);
        std::string problem;
        EXPECT_EQ(evaluateEnableExpression(expression, Document{}, problem), std::nullopt);
        EXPECT_EQ(problem, expected);
    }
}

std::string repeated(const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

TEST(EnableExpression, FollowsNestingUpToItsLimitOnly) {
    const auto nested = [](std::size_t depth) { return repeated("(", depth) + "true" + repeated(")", depth); };
    std::string problem;
    EXPECT_EQ(evaluateEnableExpression(nested(kMaxExpressionNesting), Document{}, problem), true) << problem;
    EXPECT_EQ(evaluateEnableExpression(nested(kMaxExpressionNesting + 1), Document{}, problem), std::nullopt);
    EXPECT_EQ(problem, "nested deeper than 64 levels at column 65");

    for (const std::string& hostile : {repeated("!", 1000000) + "true", repeated("(", 1000000)}) {
        EXPECT_EQ(evaluateEnableExpression(hostile, Document{}, problem), std::nullopt);
        EXPECT_EQ(problem, "nested deeper than 64 levels at column 65");
    }
}

TEST(EnableExpression, LongFlatExpressionsNeedNoNesting) {
    std::string problem;
    EXPECT_EQ(evaluateEnableExpression("true" + repeated(" && true", 100000), Document{}, problem), true) << problem;
    const std::string manyChoices = "in(PSHOP_ImageMode" + repeated(", LabMode", 100000) + ", RGBMode)";
    EXPECT_EQ(evaluateEnableExpression(manyChoices, {ImageMode::Rgb, 8}, problem), true) << problem;
}

}  // namespace
}  // namespace velmora::host

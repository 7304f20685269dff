#include "dialog/PreviewComposer.h"

#include "image/ColorImage.h"
#include "image/PixelLayout.h"
#include "platform/gdi/Color.h"
#include "segment/Marks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Bytes as stored: blue, green, red.
using Bgr = std::array<int, 3>;

constexpr gdi::ColorRef kRed = gdi::rgb(255, 0, 0);
constexpr gdi::ColorRef kGreen = gdi::rgb(0, 255, 0);
constexpr gdi::ColorRef kBlue = gdi::rgb(0, 0, 255);
constexpr Bgr kSentinel = {7, 7, 7};

void makeColour(ColorImage& image, std::int32_t width, std::int32_t height, Bgr fill) {
    image.create(width, height, FormatBgr, Depth8, RowOrderBottomUp);
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                image.rows[y][x * 3 + c] = static_cast<std::uint8_t>(fill[static_cast<std::size_t>(c)]);
}

void makeMap(ColorImage& map, std::int32_t width, std::int32_t height, std::uint8_t fill) {
    map.create(width, height, FormatGray, Depth8, RowOrderBottomUp);
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            map.rows[y][x] = fill;
}

Bgr pixel(const ColorImage& image, std::int32_t x, std::int32_t y) {
    const std::uint8_t* at = image.rows[y] + x * 3;
    return {at[0], at[1], at[2]};
}

std::int32_t sentinelCount(const ColorImage& image) {
    std::int32_t count = 0;
    for (std::int32_t y = 0; y < image.height; ++y)
        for (std::int32_t x = 0; x < image.width; ++x)
            count += pixel(image, x, y) == kSentinel ? 1 : 0;
    return count;
}

TEST(PreviewComposerTint, ColoursScaleByTheBlendWeightTruncated) {
    PreviewComposer composer;
    composer.setHighlightColor(kGreen);
    composer.setFillColor(kBlue);
    composer.setSolidBackground(kRed);
    const Tint highlight = composer.highlightTint();
    const Tint fill = composer.fillTint();
    const Tint background = composer.backgroundTint();
    EXPECT_EQ((Bgr{highlight.red, highlight.green, highlight.blue}), (Bgr{0, 63, 0}));
    EXPECT_EQ((Bgr{fill.red, fill.green, fill.blue}), (Bgr{0, 0, 63}));
    EXPECT_EQ((Bgr{background.red, background.green, background.blue}), (Bgr{191, 0, 0}));

    composer.setHighlightColor(gdi::rgb(10, 200, 255));
    const Tint other = composer.highlightTint();
    EXPECT_EQ((Bgr{other.red, other.green, other.blue}), (Bgr{2, 50, 63}));
}

TEST(PreviewComposerTint, OpensWithTheDialogsDefaults) {
    const PreviewComposer composer;
    EXPECT_EQ(composer.blendWeight(), 0.75);
    EXPECT_EQ(composer.highlightTint().green, 63);
    EXPECT_EQ(composer.fillTint().blue, 63);
    EXPECT_TRUE(composer.adaptiveBackground());
    EXPECT_TRUE(composer.showHighlight());
    EXPECT_TRUE(composer.showFill());
    EXPECT_EQ(composer.objectLabel(), 1);
}

// Background (label 0) and object (label 1) pixels of one source colour on a 16 x 16 image.
class PreviewComposerFigures : public ::testing::Test {
protected:
    static constexpr std::int32_t kSize = 16;
    ColorImage source;
    ColorImage marks;
    ColorImage labels;
    ColorImage extracted;
    PreviewComposer composer;

    void SetUp() override {
        makeColour(source, kSize, kSize, {50, 100, 200});
        makeMap(marks, kSize, kSize, MarkNone);
        makeMap(labels, kSize, kSize, 0);
        makeColour(extracted, kSize, kSize, kSentinel);
    }

    Bgr extractedAt(std::int32_t x, std::int32_t y) {
        composer.composeExtracted(source, marks, labels, extracted);
        return pixel(extracted, x, y);
    }
};

TEST_F(PreviewComposerFigures, RedMaskBackgroundIs191AndTakesTheHighlight) {
    composer.setSolidBackground(kRed);
    marks.rows[4][6] = MarkHighlight;
    EXPECT_EQ(extractedAt(2, 3), (Bgr{0, 0, 191}));
    EXPECT_EQ(extractedAt(6, 4), (Bgr{0, 63, 191}));
}

TEST_F(PreviewComposerFigures, AdaptiveBackgroundHalvesAndLiftsOffTheLattice) {
    EXPECT_EQ(extractedAt(1, 2), (Bgr{153, 178, 228}));
    EXPECT_EQ(extractedAt(3, 12), (Bgr{25, 50, 100}));
    EXPECT_EQ(extractedAt(7, 7), (Bgr{25, 50, 100}));
}

TEST_F(PreviewComposerFigures, HighlightedObjectGreenIs138) {
    labels.rows[5][5] = 1;
    marks.rows[5][5] = MarkHighlight;
    EXPECT_EQ(extractedAt(5, 5)[1], 138);
}

TEST_F(PreviewComposerFigures, LatticeLinesRunBothDiagonals15Apart) {
    // Along row 5 the lines cross x + y = 15 and x - y = 0, 15 (x 10, 5; 20 is off the image).
    std::vector<std::int32_t> onLines;
    for (std::int32_t x = 0; x < kSize; ++x)
        if (extractedAt(x, 5) == Bgr{25, 50, 100})
            onLines.push_back(x);
    EXPECT_EQ(onLines, (std::vector<std::int32_t>{5, 10}));
}

enum class Background { Adaptive, Red, Green };

// Row 0 holds label 1 and row 2 label 0, columns 3, 4, 5 unmarked, highlight and fill; all six
// pixels lie off the lattice lines.
struct OptionCase {
    std::string name;
    bool showHighlight;
    bool showFill;
    bool invert;
    Background background;
    std::array<Bgr, 3> marked;     // row 0 of the marked image
    std::array<Bgr, 3> labelOne;   // row 0 of the extracted image
    std::array<Bgr, 3> labelZero;  // row 2 of the extracted image
};

void PrintTo(const OptionCase& options, std::ostream* out) { *out << options.name; }

constexpr Bgr kSource = {50, 100, 200};
constexpr Bgr kSourceGreen = {37, 138, 150};  // trunc(s × 0.75 + (0, 63, 0))
constexpr Bgr kSourceBlue = {100, 75, 150};   // trunc(s × 0.75 + (0, 0, 63))
constexpr Bgr kLifted = {153, 178, 228};      // s / 2 + 128
constexpr Bgr kLiftedGreen = {114, 196, 171};
constexpr Bgr kLiftedBlue = {177, 133, 171};
constexpr Bgr kRedMask = {0, 0, 191};
constexpr Bgr kRedGreen = {0, 63, 191};
constexpr Bgr kRedBlue = {63, 0, 191};
constexpr Bgr kGreenMask = {0, 191, 0};
constexpr Bgr kGreenGreen = {0, 254, 0};
constexpr Bgr kGreenBlue = {63, 191, 0};

// clang-format off
const OptionCase kOptionCases[] = {
    {"BothShownAdaptive", true, true, false, Background::Adaptive,
     {kSource, kSourceGreen, kSourceBlue}, {kSource, kSourceGreen, kSourceBlue},
     {kLifted, kLiftedGreen, kLiftedBlue}},
    {"HighlightHidden", false, true, false, Background::Adaptive,
     {kSource, kSource, kSourceBlue}, {kSource, kSource, kSourceBlue}, {kLifted, kLifted, kLiftedBlue}},
    {"FillHidden", true, false, false, Background::Adaptive,
     {kSource, kSourceGreen, kSource}, {kSource, kSourceGreen, kSource}, {kLifted, kLiftedGreen, kLifted}},
    {"BothHidden", false, false, false, Background::Adaptive,
     {kSource, kSource, kSource}, {kSource, kSource, kSource}, {kLifted, kLifted, kLifted}},
    {"InvertedAdaptive", true, true, true, Background::Adaptive,
     {kSource, kSourceGreen, kSourceBlue}, {kLifted, kLiftedGreen, kLiftedBlue},
     {kSource, kSourceGreen, kSourceBlue}},
    {"RedMask", true, true, false, Background::Red,
     {kSource, kSourceGreen, kSourceBlue}, {kSource, kSourceGreen, kSourceBlue},
     {kRedMask, kRedGreen, kRedBlue}},
    {"RedMaskBothHidden", false, false, false, Background::Red,
     {kSource, kSource, kSource}, {kSource, kSource, kSource}, {kRedMask, kRedMask, kRedMask}},
    {"GreenMaskInverted", true, true, true, Background::Green,
     {kSource, kSourceGreen, kSourceBlue}, {kGreenMask, kGreenGreen, kGreenBlue},
     {kSource, kSourceGreen, kSourceBlue}},
};
// clang-format on

class PreviewComposerOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(PreviewComposerOptions, ComposeEveryPixel) {
    const OptionCase& options = GetParam();
    ColorImage source;
    ColorImage marks;
    ColorImage labels;
    ColorImage marked;
    ColorImage extracted;
    makeColour(source, 6, 3, kSource);
    makeMap(marks, 6, 3, MarkNone);
    makeMap(labels, 6, 3, 0);
    makeColour(marked, 6, 3, kSentinel);
    makeColour(extracted, 6, 3, kSentinel);
    for (std::int32_t y : {0, 2}) {
        marks.rows[y][4] = MarkHighlight;
        marks.rows[y][5] = MarkFill;
    }
    for (std::int32_t x = 0; x < 6; ++x)
        labels.rows[0][x] = 1;

    PreviewComposer composer;
    composer.setShowHighlight(options.showHighlight);
    composer.setShowFill(options.showFill);
    if (options.invert)
        composer.invertMask();
    if (options.background == Background::Red)
        composer.setSolidBackground(kRed);
    if (options.background == Background::Green)
        composer.setSolidBackground(kGreen);

    composer.composeMarked(source, marks, marked);
    composer.composeExtracted(source, marks, labels, extracted);

    EXPECT_EQ(sentinelCount(marked), 0);
    EXPECT_EQ(sentinelCount(extracted), 0);
    for (std::int32_t i = 0; i < 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        EXPECT_EQ(pixel(marked, 3 + i, 0), options.marked[at]) << "marked column " << 3 + i;
        EXPECT_EQ(pixel(extracted, 3 + i, 0), options.labelOne[at]) << "label 1 column " << 3 + i;
        EXPECT_EQ(pixel(extracted, 3 + i, 2), options.labelZero[at]) << "label 0 column " << 3 + i;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PreviewComposerOptions, ::testing::ValuesIn(kOptionCases),
                         [](const auto& testCase) { return testCase.param.name; });

// A varied image: every source byte, mark and label differs from its neighbours.
struct Scene {
    static constexpr std::int32_t kWidth = 37;
    static constexpr std::int32_t kHeight = 33;
    ColorImage source;
    ColorImage marks;
    ColorImage labels;
    ColorImage flipped;

    Scene() {
        makeColour(source, kWidth, kHeight, {0, 0, 0});
        makeMap(marks, kWidth, kHeight, MarkNone);
        makeMap(labels, kWidth, kHeight, 0);
        makeMap(flipped, kWidth, kHeight, 0);
        for (std::int32_t y = 0; y < kHeight; ++y)
            for (std::int32_t x = 0; x < kWidth; ++x) {
                for (int c = 0; c < 3; ++c)
                    source.rows[y][x * 3 + c] = static_cast<std::uint8_t>((x * 37 + y * 11 + c * 71) % 256);
                marks.rows[y][x] = static_cast<std::uint8_t>((x + 2 * y) % 3);
                labels.rows[y][x] = static_cast<std::uint8_t>((x * y + x) % 2);
                flipped.rows[y][x] = static_cast<std::uint8_t>(1 - labels.rows[y][x]);
            }
    }
};

struct LabelChangeCase {
    std::string name;
    std::optional<gdi::ColorRef> solid;
    bool invert;
};

void PrintTo(const LabelChangeCase& options, std::ostream* out) { *out << options.name; }

class PreviewComposerLabelChange : public ::testing::TestWithParam<LabelChangeCase> {};

TEST_P(PreviewComposerLabelChange, PixelMatchesTheFullCompositionAndTouchesNoOther) {
    const Scene scene;
    PreviewComposer composer;
    if (GetParam().solid)
        composer.setSolidBackground(*GetParam().solid);
    if (GetParam().invert)
        composer.invertMask();

    constexpr std::int32_t kArea = Scene::kWidth * Scene::kHeight;
    ColorImage expected;
    ColorImage updated;
    ColorImage single;
    makeColour(expected, Scene::kWidth, Scene::kHeight, kSentinel);
    makeColour(updated, Scene::kWidth, Scene::kHeight, kSentinel);
    makeColour(single, Scene::kWidth, Scene::kHeight, kSentinel);
    composer.composeExtracted(scene.source, scene.marks, scene.flipped, expected);
    composer.composeExtracted(scene.source, scene.marks, scene.labels, updated);

    composer.updateExtractedPixel(scene.source, scene.marks, 9, 4, scene.flipped.rows[9][4], single);
    ASSERT_NE(pixel(single, 4, 9), kSentinel);
    EXPECT_EQ(sentinelCount(single), kArea - 1);

    for (std::int32_t y = 0; y < Scene::kHeight; ++y)
        for (std::int32_t x = 0; x < Scene::kWidth; ++x) {
            composer.updateExtractedPixel(scene.source, scene.marks, y, x, scene.flipped.rows[y][x], updated);
            ASSERT_EQ(pixel(updated, x, y), pixel(expected, x, y)) << "at (" << x << ", " << y << ")";
        }
}

INSTANTIATE_TEST_SUITE_P(Table, PreviewComposerLabelChange,
                         ::testing::Values(LabelChangeCase{"Adaptive", std::nullopt, false},
                                           LabelChangeCase{"AdaptiveInverted", std::nullopt, true},
                                           LabelChangeCase{"BlueMask", kBlue, false},
                                           LabelChangeCase{"OtherColourInverted", gdi::rgb(30, 140, 250), true}),
                         [](const auto& testCase) { return testCase.param.name; });

struct AreaCase {
    std::string name;
    gdi::Rect area;
};

void PrintTo(const AreaCase& areaCase, std::ostream* out) { *out << areaCase.name; }

class PreviewComposerArea : public ::testing::TestWithParam<AreaCase> {};

// An area composed alone gets the pixels the whole composition gives it, the adaptive
// background's lattice lines included, and nothing outside it is written: for the extracted image
// and for the marked one.
TEST_P(PreviewComposerArea, ComposesTheWholeCompositionsPixelsThereAndNoOthers) {
    const Scene scene;
    const PreviewComposer composer;
    for (const bool extracted : {true, false}) {
        SCOPED_TRACE(extracted ? "extracted" : "marked");
        ColorImage whole;
        ColorImage part;
        makeColour(whole, Scene::kWidth, Scene::kHeight, kSentinel);
        makeColour(part, Scene::kWidth, Scene::kHeight, kSentinel);
        if (extracted) {
            composer.composeExtracted(scene.source, scene.marks, scene.labels, whole);
            composer.composeExtracted(scene.source, scene.marks, scene.labels, part, GetParam().area);
        } else {
            composer.composeMarked(scene.source, scene.marks, whole);
            composer.composeMarked(scene.source, scene.marks, part, GetParam().area);
        }
        for (std::int32_t y = 0; y < Scene::kHeight; ++y)
            for (std::int32_t x = 0; x < Scene::kWidth; ++x)
                ASSERT_EQ(pixel(part, x, y), GetParam().area.contains(x, y) ? pixel(whole, x, y) : kSentinel)
                    << "at (" << x << ", " << y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PreviewComposerArea,
    ::testing::Values(AreaCase{"LeftOfTheDiagonal", {2, 9, 21, 20}}, AreaCase{"RightOfTheDiagonal", {20, 1, 36, 12}},
                      AreaCase{"OneColumn", {16, 0, 17, Scene::kHeight}}, AreaCase{"PastEveryEdge", {-4, -3, 50, 40}},
                      AreaCase{"OutsideTheImage", {40, 0, 60, 10}}, AreaCase{"Empty", {10, 10, 10, 20}}),
    [](const auto& testCase) { return testCase.param.name; });

struct HighlightCase {
    std::string name;
    gdi::ColorRef colour;
    bool showHighlight;
    Bgr source;
    Bgr expected;
};

void PrintTo(const HighlightCase& dab, std::ostream* out) { *out << dab.name; }

class PreviewComposerHighlight : public ::testing::TestWithParam<HighlightCase> {};

TEST_P(PreviewComposerHighlight, BlendsOnePixelWhetherShownOrNot) {
    const HighlightCase& dab = GetParam();
    ColorImage source;
    ColorImage shown;
    makeColour(source, 4, 3, dab.source);
    makeColour(shown, 4, 3, kSentinel);
    PreviewComposer composer;
    composer.setHighlightColor(dab.colour);
    composer.setShowHighlight(dab.showHighlight);
    composer.highlightPixel(source, 1, 2, shown);
    EXPECT_EQ(pixel(shown, 2, 1), dab.expected);
    EXPECT_EQ(sentinelCount(shown), 4 * 3 - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PreviewComposerHighlight,
    ::testing::Values(HighlightCase{"Green", kGreen, true, {50, 100, 200}, {37, 138, 150}},
                      HighlightCase{"GreenWhileHidden", kGreen, false, {50, 100, 200}, {37, 138, 150}},
                      HighlightCase{"RedOnWhite", kRed, true, {255, 255, 255}, {191, 191, 254}},
                      // tint (2, 50, 63): bytes trunc(1 × 0.75 + 63), trunc(3 × 0.75 + 50), trunc(5 × 0.75 + 2)
                      HighlightCase{"OtherColour", gdi::rgb(10, 200, 255), true, {1, 3, 5}, {63, 52, 5}}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(PreviewComposerHighlightBlend, MarkedImageBlendsEveryByteAsTheHighlightDab) {
    ColorImage source;
    ColorImage marks;
    ColorImage marked;
    ColorImage dabbed;
    makeColour(source, 256, 1, {0, 0, 0});
    makeMap(marks, 256, 1, MarkHighlight);
    makeColour(marked, 256, 1, kSentinel);
    makeColour(dabbed, 256, 1, kSentinel);
    for (std::int32_t x = 0; x < 256; ++x)
        for (std::int32_t c = 0; c < 3; ++c)
            source.rows[0][x * 3 + c] = static_cast<std::uint8_t>((x + 85 * c) % 256);
    PreviewComposer composer;
    composer.setHighlightColor(gdi::rgb(30, 140, 250));
    composer.composeMarked(source, marks, marked);
    for (std::int32_t x = 0; x < 256; ++x) {
        composer.highlightPixel(source, 0, x, dabbed);
        ASSERT_EQ(pixel(dabbed, x, 0), pixel(marked, x, 0)) << "column " << x;
    }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Large images are composed in bands of rows on several threads: every pixel must still be what
// the one-pixel update makes of it.
TEST(PreviewComposerBands, AWholeLargeImageMatchesThePixelUpdateEverywhere) {
    constexpr std::int32_t kWide = 1500;
    constexpr std::int32_t kHigh = 1100;
    ColorImage source;
    ColorImage marks;
    ColorImage labels;
    ColorImage extracted;
    ColorImage expected;
    makeColour(source, kWide, kHigh, kSource);
    makeMap(marks, kWide, kHigh, MarkNone);
    makeMap(labels, kWide, kHigh, 0);
    makeColour(extracted, kWide, kHigh, kSentinel);
    makeColour(expected, kWide, kHigh, kSentinel);
    for (std::int32_t y = 0; y < kHigh; ++y)
        for (std::int32_t x = 0; x < kWide; ++x) {
            const auto hash = static_cast<std::uint32_t>(x * 7919 + y * 104729);
            source.rows[y][3 * x] = static_cast<std::uint8_t>(hash);
            marks.rows[y][x] = static_cast<std::uint8_t>(hash % 3);
            labels.rows[y][x] = static_cast<std::uint8_t>((hash >> 3) % 2);
        }
    const PreviewComposer composer;
    composer.composeExtracted(source, marks, labels, extracted);
    for (std::int32_t y = 0; y < kHigh; ++y)
        for (std::int32_t x = 0; x < kWide; ++x)
            composer.updateExtractedPixel(source, marks, y, x, labels.rows[y][x], expected);
    for (std::int32_t y = 0; y < kHigh; ++y)
        ASSERT_EQ(std::memcmp(extracted.rows[y], expected.rows[y], static_cast<std::size_t>(kWide) * 3), 0)
            << "row " << y;
}

}  // namespace
}  // namespace velmora

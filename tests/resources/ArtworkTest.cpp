#include "resources/Artwork.h"
#include "resources/RegisterResources.h"
#include "resources/ResourceIds.h"

#include "platform/ui/Cursor.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/Resources.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::res {

// Test names and failure messages show the art file, not the struct's bytes.
void PrintTo(const ToolIconSet& set, std::ostream* out) { *out << set.art; }

namespace {

enum class Kind { Icon, Cursor, Bitmap };

struct ResourceCase {
    int id;
    Kind kind;
};

std::string caseName(const ::testing::TestParamInfo<ResourceCase>& testInfo) {
    const char* kind = testInfo.param.kind == Kind::Icon     ? "Icon"
                       : testInfo.param.kind == Kind::Cursor ? "Cursor"
                                                             : "Bitmap";
    return kind + std::to_string(testInfo.param.id);
}

const ui::ImageData* imageOf(const ResourceCase& resource) {
    switch (resource.kind) {
    case Kind::Icon: {
        const ui::Icon* icon = ui::loadIcon(resource.id);
        return icon ? &icon->image() : nullptr;
    }
    case Kind::Cursor: {
        const ui::Cursor* cursor = ui::loadCursor(resource.id);
        return cursor ? &cursor->image() : nullptr;
    }
    case Kind::Bitmap: {
        const ui::Picture* picture = ui::loadBitmap(resource.id);
        return picture ? &picture->image() : nullptr;
    }
    }
    return nullptr;
}

// Something drawn clearly, not a faint haze.
bool hasSolidPixel(const ui::ImageData& image) {
    return std::any_of(image.pixels.begin(), image.pixels.end(), [](std::uint32_t p) { return (p >> 24) >= 128; });
}

class RegisteredResource : public ::testing::TestWithParam<ResourceCase> {
protected:
    void SetUp() override { registerResources(); }
};

TEST_P(RegisteredResource, HasAPicture) {
    const ui::ImageData* image = imageOf(GetParam());
    ASSERT_NE(image, nullptr);
    ASSERT_GT(image->width, 0);
    ASSERT_GT(image->height, 0);
    ASSERT_EQ(image->pixels.size(), static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height));
    EXPECT_TRUE(hasSolidPixel(*image));
}

// Every icon, cursor and bitmap id the dialogs and tools load.
INSTANTIATE_TEST_SUITE_P(
    All, RegisteredResource,
    ::testing::Values(ResourceCase{141, Kind::Icon}, ResourceCase{148, Kind::Icon}, ResourceCase{146, Kind::Icon},
                      ResourceCase{142, Kind::Icon}, ResourceCase{147, Kind::Icon}, ResourceCase{149, Kind::Icon},
                      ResourceCase{165, Kind::Icon}, ResourceCase{135, Kind::Icon}, ResourceCase{150, Kind::Icon},
                      ResourceCase{152, Kind::Icon}, ResourceCase{166, Kind::Icon}, ResourceCase{144, Kind::Icon},
                      ResourceCase{155, Kind::Icon}, ResourceCase{154, Kind::Icon}, ResourceCase{122, Kind::Icon},
                      ResourceCase{153, Kind::Icon}, ResourceCase{151, Kind::Icon}, ResourceCase{167, Kind::Icon},
                      ResourceCase{168, Kind::Icon}, ResourceCase{169, Kind::Icon}, ResourceCase{170, Kind::Icon},
                      ResourceCase{137, Kind::Icon}, ResourceCase{172, Kind::Icon}, ResourceCase{173, Kind::Icon},
                      ResourceCase{174, Kind::Icon}, ResourceCase{175, Kind::Icon}, ResourceCase{176, Kind::Icon},
                      ResourceCase{177, Kind::Icon}, ResourceCase{178, Kind::Icon}, ResourceCase{162, Kind::Icon},
                      ResourceCase{112, Kind::Cursor}, ResourceCase{156, Kind::Cursor}, ResourceCase{158, Kind::Cursor},
                      ResourceCase{159, Kind::Cursor}, ResourceCase{164, Kind::Cursor}, ResourceCase{161, Kind::Bitmap},
                      ResourceCase{163, Kind::Bitmap}),
    caseName);

TEST(Registration, MakesNoApplicationObject) {
    registerResources();
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

TEST(Cursors, MonochromeWithTheHotSpotAtTheTopLeftCorner) {
    registerResources();
    for (const int id : {kHandCursor, kFillCursor, kZoomInCursor, kZoomOutCursor, kZoomLimitCursor}) {
        SCOPED_TRACE("cursor " + std::to_string(id));
        const ui::Cursor* cursor = ui::loadCursor(id);
        ASSERT_NE(cursor, nullptr);
        const ui::ImageData& image = cursor->image();
        EXPECT_EQ(image.width, 32);
        EXPECT_EQ(image.height, 32);
        EXPECT_EQ(cursor->hotSpot(), (ui::Point{0, 0}));
        for (const std::uint32_t pixel : image.pixels)
            ASSERT_TRUE(pixel == 0 || pixel == 0xFF000000u || pixel == 0xFFFFFFFFu) << std::hex << pixel;
    }
}

// The Fill tool acts at the offset from the hot spot, so the bucket's drip must end on that pixel.
TEST(Cursors, BucketDripEndsWhereTheFillActs) {
    registerResources();
    const ui::Cursor* bucket = ui::loadCursor(kFillCursor);
    ASSERT_NE(bucket, nullptr);
    const ui::ImageData& image = bucket->image();
    const int x = bucket->hotSpot().x + kFillCursorOffset;
    const int y = bucket->hotSpot().y + kFillCursorOffset;
    ASSERT_LT(x, image.width);
    ASSERT_LT(y, image.height);
    const auto at = [&](int px, int py) { return image.pixels[static_cast<std::size_t>(py * image.width + px)]; };
    EXPECT_EQ(at(x, y), 0xFF000000u);
    // The drop ends there: the pixels below it, down to the tick that points up at it, are not black.
    EXPECT_NE(at(x, y + 1), 0xFF000000u);
    EXPECT_NE(at(x, y + 2), 0xFF000000u);
}

TEST(Pictures, SizesFitTheirControls) {
    registerResources();
    const ui::Picture* logo = ui::loadBitmap(kLogoBitmap);
    const ui::Picture* emblem = ui::loadBitmap(kEmblemBitmap);
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(emblem, nullptr);
    // The logo's frame is 68 x 40 dialog units with a one-pixel edge on each side.
    EXPECT_EQ(logo->image().width, ui::dialogUnitsToPixelsX(68) - 2);
    EXPECT_EQ(logo->image().height, ui::dialogUnitsToPixelsY(40) - 2);
    EXPECT_EQ(emblem->image().width, 200);
    EXPECT_EQ(emblem->image().height, 130);
    // Black and white only.
    for (const std::uint32_t pixel : emblem->image().pixels) {
        const std::uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
        ASSERT_TRUE(r == g && g == b) << std::hex << pixel;
    }
}

TEST(Icons, DialogIconIsLarge) {
    registerResources();
    const ui::Icon* icon = ui::loadIcon(kDialogIcon);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->image().width, 32);
    EXPECT_EQ(icon->image().height, 32);
}

class ToolIcons : public ::testing::TestWithParam<ToolIconSet> {
protected:
    void SetUp() override { registerResources(); }
};

TEST_P(ToolIcons, StatesLookDifferent) {
    const ToolIconSet& set = GetParam();
    std::vector<const ui::ImageData*> states;
    for (const int id : {set.normal, set.selected, set.hover, set.disabled}) {
        if (id == 0)
            continue;
        const ui::Icon* icon = ui::loadIcon(id);
        ASSERT_NE(icon, nullptr) << id;
        EXPECT_EQ(icon->image().width, kToolIconSize);
        EXPECT_EQ(icon->image().height, kToolIconSize);
        states.push_back(&icon->image());
    }
    for (std::size_t i = 0; i < states.size(); ++i)
        for (std::size_t j = i + 1; j < states.size(); ++j)
            EXPECT_NE(states[i]->pixels, states[j]->pixels) << "states " << i << " and " << j;
}

TEST(ToolIconRender, DisabledIconsAreGrey) {
    registerResources();
    for (const ToolIconSet& set : toolIconSets()) {
        if (set.disabled == 0)
            continue;  // never disabled
        SCOPED_TRACE(std::string(set.art));
        const ui::Icon* icon = ui::loadIcon(set.disabled);
        ASSERT_NE(icon, nullptr);
        for (const std::uint32_t pixel : icon->image().pixels) {
            const std::uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
            ASSERT_TRUE(r == g && g == b) << std::hex << pixel;
        }
    }
}

// Pressed and hover states put a tile behind the glyph, reaching the icon's edge; the glyph alone
// keeps clear of it.
TEST_P(ToolIcons, OnlyTiledStatesDrawTheEdge) {
    const ToolIconSet& set = GetParam();
    const auto edgeAlpha = [](int id) {
        const ui::ImageData& image = ui::loadIcon(id)->image();
        return image.pixels[static_cast<std::size_t>(image.width / 2)] >> 24;  // top edge, middle
    };
    EXPECT_EQ(edgeAlpha(set.normal), 0u);
    EXPECT_GT(edgeAlpha(set.selected), 0u);
    EXPECT_GT(edgeAlpha(set.hover), 0u);
}

INSTANTIATE_TEST_SUITE_P(All, ToolIcons, ::testing::ValuesIn(toolIconSets().begin(), toolIconSets().end()),
                         [](const auto& testInfo) {
                             std::string name(testInfo.param.art.substr(5, testInfo.param.art.size() - 9));
                             std::erase(name, '-');
                             return name;
                         });

TEST(ToolIconRender, TwoHundredPercentIsTwiceTheSize) {
    const ui::ImageData image = renderToolIcon(toolIconSets()[0].art, ToolState::Normal, 2);
    EXPECT_EQ(image.width, 2 * kToolIconSize);
    EXPECT_EQ(image.height, 2 * kToolIconSize);
    EXPECT_TRUE(hasSolidPixel(image));
}

}  // namespace
}  // namespace velmora::res

#include "dialog/BrushSizeTable.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstddef>
#include <string_view>

namespace velmora {
namespace {

// Pins the items' texts: the diameters the list shows are fixed by the product's definition.
TEST(BrushSizeTable, ShowsTheProductsDiameters) {
    const std::string_view texts[] = {"1", "3", "5", "9", "13", "19", "25", "33", "41", "51"};
    ASSERT_EQ(kBrushSizes.size(), std::size(texts));
    for (std::size_t i = 0; i < kBrushSizes.size(); ++i)
        EXPECT_EQ(kBrushSizes[i].text, texts[i]) << i;
    EXPECT_EQ(kBrushSizes[static_cast<std::size_t>(kOpeningBrushSize)].text, "9");
}

// Each item carries the radius of the diameter it shows, (diameter - 1) / 2, and the sizes grow
// down the list, which the keys that step through it rely on.
TEST(BrushSizeTable, ItemsCarryTheRadiusOfTheirDiameter) {
    int previous = -1;
    for (const BrushSizeItem& item : kBrushSizes) {
        int diameter = 0;
        const auto [end, error] = std::from_chars(item.text.data(), item.text.data() + item.text.size(), diameter);
        ASSERT_TRUE(error == std::errc{} && end == item.text.data() + item.text.size()) << item.text;
        EXPECT_EQ(item.radius, (diameter - 1) / 2) << item.text;
        EXPECT_GT(item.radius, previous) << item.text;
        previous = item.radius;
    }
}

}  // namespace
}  // namespace velmora

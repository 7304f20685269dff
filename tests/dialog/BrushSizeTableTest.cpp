#include "dialog/BrushSizeTable.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

namespace velmora {
namespace {

TEST(BrushSizeTable, ItemsCarryTheirRadius) {
    const std::string_view texts[] = {"1", "3", "5", "9", "13", "19", "25", "33", "41", "51"};
    const int radii[] = {0, 1, 2, 4, 6, 9, 12, 16, 20, 25};
    ASSERT_EQ(kBrushSizes.size(), std::size(texts));
    for (std::size_t i = 0; i < kBrushSizes.size(); ++i) {
        EXPECT_EQ(kBrushSizes[i].text, texts[i]) << i;
        EXPECT_EQ(kBrushSizes[i].radius, radii[i]) << i;
    }
    EXPECT_EQ(kBrushSizes[static_cast<std::size_t>(kOpeningBrushSize)].text, "9");
}

}  // namespace
}  // namespace velmora

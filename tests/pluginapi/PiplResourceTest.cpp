#include "pluginapi/PiplResource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace velmora::pluginapi {
namespace {

// The list written out by hand from the property table: every code reversed in the bytes,
// every number little-endian, every data block zero-padded to its stated length.
// clang-format off
const std::vector<std::uint8_t> kExpected = {
    // Word 1, list version 0, 8 properties.
    0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00,
    // kind: 8BFM.
    'M', 'I', 'B', '8', 'd', 'n', 'i', 'k', 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00,
    'M', 'F', 'B', '8',
    // name: length 23, the menu name, 4 zero bytes.
    'M', 'I', 'B', '8', 'e', 'm', 'a', 'n', 0x00, 0x00, 0x00, 0x00, 0x1c, 0x00, 0x00, 0x00,
    0x17, 'V', 'e', 'l', 'm', 'o', 'r', 'a', ' ', 'M', 'a', 's', 'k', ' ', 'E', 'x', 't', 'r', 'a', 'c', 't',
    '.', '.', '.', 0x00, 0x00, 0x00, 0x00,
    // catg: length 3, "Kiv", 4 zero bytes.
    'M', 'I', 'B', '8', 'g', 't', 'a', 'c', 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00,
    0x03, 'K', 'i', 'v', 0x00, 0x00, 0x00, 0x00,
    // mode: the RGB flag only.
    'M', 'I', 'B', '8', 'e', 'd', 'o', 'm', 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00,
    0x10, 0x00, 0x00, 0x00,
    // vers: 0x00010000.
    'M', 'I', 'B', '8', 's', 'r', 'e', 'v', 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x01, 0x00,
    // hstm: version 0, sdk7, selM, resource id 16000, the scope and its zero, 5 bytes of padding.
    'M', 'I', 'B', '8', 'm', 't', 's', 'h', 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, '7', 'k', 'd', 's', 'M', 'l', 'e', 's', 0x80, 0x3e,
    'K', 'i', 'v', ' ', 'V', 'e', 'l', 'm', 'o', 'r', 'a', ' ', 'M', 'a', 's', 'k', ' ', 'E', 'x', 't', 'r', 'a',
    'c', 't', 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    // enbl: the expression, its zero, 1 byte of padding.
    'M', 'I', 'B', '8', 'l', 'b', 'n', 'e', 0x00, 0x00, 0x00, 0x00, 0x38, 0x00, 0x00, 0x00,
    'i', 'n', '(', ' ', 'P', 'S', 'H', 'O', 'P', '_', 'I', 'm', 'a', 'g', 'e', 'M', 'o', 'd', 'e', ',', ' ',
    'R', 'G', 'B', 'M', 'o', 'd', 'e', ')', ' ', '&', '&', ' ', 'P', 'S', 'H', 'O', 'P', '_', 'I', 'm', 'a', 'g',
    'e', 'D', 'e', 'p', 't', 'h', ' ', '=', '=', ' ', '8', 0x00, 0x00,
    // wx86: "PluginMain", its zero, 1 byte of padding.
    'M', 'I', 'B', '8', '6', '8', 'x', 'w', 0x00, 0x00, 0x00, 0x00, 0x0c, 0x00, 0x00, 0x00,
    'P', 'l', 'u', 'g', 'i', 'n', 'M', 'a', 'i', 'n', 0x00, 0x00,
};
// clang-format on

TEST(PiplResource, IsTheTableByteForByte) {
    const std::vector<std::uint8_t> actual(kFilterPipl.begin(), kFilterPipl.end());
    ASSERT_EQ(actual.size(), 298u);
    ASSERT_EQ(kExpected.size(), 298u);
    for (std::size_t i = 0; i < actual.size(); ++i)
        ASSERT_EQ(actual[i], kExpected[i]) << "first difference at byte " << i;
}

}  // namespace
}  // namespace velmora::pluginapi

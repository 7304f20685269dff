#include "pluginapi/PiplDecoder.h"
#include "pluginapi/PiplResource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace velmora::pluginapi {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Where each property of the filter's list starts.
constexpr std::size_t kNameAt = 30;
constexpr std::size_t kCatgAt = 74;
constexpr std::size_t kHstmAt = 138;
constexpr std::size_t kEnblAt = 198;
constexpr std::size_t kWx86At = 270;
constexpr std::size_t kKindAt = 10;
constexpr std::size_t kData = 16;

Bytes filterList() { return Bytes(kFilterPipl.begin(), kFilterPipl.end()); }

Bytes text(const std::string& characters) { return Bytes(characters.begin(), characters.end()); }

// A property written independently of the code under test: codes reversed, numbers little-endian.
Bytes property(const std::string& key, const Bytes& data, const std::string& vendor = "8BIM") {
    Bytes bytes;
    for (const std::string& code : {vendor, key})
        bytes.insert(bytes.end(), code.rbegin(), code.rend());
    const auto length = static_cast<std::uint32_t>(data.size());
    bytes.insert(bytes.end(), {0, 0, 0, 0, static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                               static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24)});
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

Bytes list(std::initializer_list<Bytes> properties) {
    Bytes bytes = {1, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(properties.size()), 0, 0, 0};
    for (const Bytes& one : properties)
        bytes.insert(bytes.end(), one.begin(), one.end());
    return bytes;
}

const Bytes kKind = property("kind", text("MFB8"));
const Bytes kEntry = property("wx86", text(std::string("Main\0\0\0\0", 8)));

TEST(PiplDecoder, DecodesTheFiltersList) {
    Pipl pipl;
    std::string problem;
    ASSERT_TRUE(decodePipl(filterList(), pipl, problem)) << problem;
    EXPECT_EQ(pipl.kind, fourCharCode("8BFM"));
    EXPECT_EQ(pipl.name, "Velmora Mask Extract...");
    EXPECT_EQ(pipl.category, "Kiv");
    EXPECT_EQ(pipl.modes, (ModeFlags{0x10, 0, 0, 0}));
    EXPECT_EQ(pipl.version, 0x00010000u);
    EXPECT_EQ(pipl.terminology,
              (Terminology{0, fourCharCode("sdk7"), fourCharCode("selM"), 16000, "Kiv Velmora Mask Extract"}));
    EXPECT_EQ(pipl.enableExpression, "in( PSHOP_ImageMode, RGBMode) && PSHOP_ImageDepth == 8");
    EXPECT_EQ(pipl.entryPoint, "PluginMain");
}

TEST(PiplDecoder, NeedsOnlyKindAndEntryPointAndSkipsWhatIsNotOurs) {
    const Bytes foreign = property("kind", text("12345678"), "ABCD");
    const Bytes unknownKey = property("xtra", text("1234"));
    Pipl pipl;
    std::string problem;
    ASSERT_TRUE(decodePipl(list({foreign, kKind, unknownKey, kEntry}), pipl, problem)) << problem;
    EXPECT_EQ(pipl.kind, fourCharCode("8BFM"));
    EXPECT_EQ(pipl.entryPoint, "Main");
    EXPECT_FALSE(pipl.name || pipl.category || pipl.modes || pipl.version || pipl.terminology || pipl.enableExpression);
}

struct Damage {
    const char* what;
    std::size_t offset;
    Bytes bytes;
    std::size_t keep;
    const char* problem;
};

constexpr std::size_t kWhole = 298;

TEST(PiplDecoder, RefusesADamagedFilterList) {
    const std::vector<Damage> cases = {
        {"empty", 0, {}, 0, "0 bytes, fewer than the list's 10-byte header"},
        {"short header", 0, {}, 9, "9 bytes, fewer than the list's 10-byte header"},
        {"word", 0, {2}, kWhole, "the list starts with the word 2, not 1"},
        {"list version", 2, {1}, kWhole, "list version 1, not 0"},
        {"count one too many", 6, {9}, kWhole, "property 9 of 9: its header overruns the list (0 bytes left)"},
        {"count huge",
         6,
         {0xff, 0xff, 0xff, 0xff},
         kWhole,
         "property 9 of 4294967295: its header overruns the list (0 bytes left)"},
        {"count one too few", 6, {7}, kWhole, "28 bytes follow the last of the 7 properties"},
        {"cut in a header", 0, {}, 280, "property 8 of 8: its header overruns the list (10 bytes left)"},
        {"cut in the data", 0, {}, 297, "property 8 of 8 ('wx86'): data length 12 overruns the list (11 bytes left)"},
        {"length not a multiple of 4",
         kNameAt + 12,
         {27},
         kWhole,
         "property 2 of 8 ('name'): data length 27 is not a multiple of 4"},
        {"length overruns",
         kEnblAt + 12,
         {0xfc, 0xff, 0xff, 0xff},
         kWhole,
         "property 7 of 8 ('enbl'): data length 4294967292 overruns the list (84 bytes left)"},
        {"kind of another plug-in", kKindAt + kData, {'X'}, kWhole, "kind '8BFX' is not a filter's ('8BFM')"},
        {"kind unprintable", kKindAt + kData, {0x01}, kWhole, "kind 0x38424601 is not a filter's ('8BFM')"},
        {"kind of another vendor", kKindAt, {'X'}, kWhole, "no kind property ('kind')"},
        {"no entry point", kWx86At + 4, {'7'}, kWhole, "no entry point property ('wx86')"},
        {"entry point unterminated",
         kWx86At + kData + 10,
         {'X', 'Y'},
         kWhole,
         "property 8 of 8 ('wx86'): text has no terminating zero within its 12 bytes of data"},
        {"entry point empty", kWx86At + kData, {0}, kWhole, "property 8 of 8 ('wx86'): names no function"},
        {"name overruns its data",
         kNameAt + kData,
         {28},
         kWhole,
         "property 2 of 8 ('name'): text of 28 characters overruns its 28 bytes of data"},
        {"name given twice", kCatgAt + 4, {'e', 'm', 'a', 'n'}, kWhole, "property 3 of 8 ('name'): given twice"},
        {"expression unterminated",
         kEnblAt + kData + 54,
         {'X', 'X'},
         kWhole,
         "property 7 of 8 ('enbl'): text has no terminating zero within its 56 bytes of data"},
        {"scope unterminated",
         kHstmAt + kData + 38,
         {'X', 'X', 'X', 'X', 'X', 'X'},
         kWhole,
         "property 6 of 8 ('hstm'): scope text has no terminating zero within its 30 bytes of data"},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        Bytes bytes = filterList();
        std::copy(damage.bytes.begin(), damage.bytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(damage.offset));
        bytes.resize(damage.keep);
        Pipl pipl;
        std::string problem;
        EXPECT_FALSE(decodePipl(bytes, pipl, problem));
        EXPECT_EQ(problem, damage.problem);
    }
}

TEST(PiplDecoder, RefusesDataThatDoesNotFitItsForm) {
    const std::vector<std::pair<Bytes, const char*>> cases = {
        {list({property("kind", text("MFB8MFB8")), kEntry}), "property 1 of 2 ('kind'): has 8 bytes of data, not 4"},
        {list({kKind, property("mode", Bytes(8, 0)), kEntry}), "property 2 of 3 ('mode'): has 8 bytes of data, not 4"},
        {list({kKind, property("vers", Bytes()), kEntry}), "property 2 of 3 ('vers'): has 0 bytes of data, not 4"},
        {list({kKind, property("hstm", Bytes(12, 0)), kEntry}),
         "property 2 of 3 ('hstm'): has 12 bytes of data, fewer than the 14 before the scope"},
        {list({kKind, property("catg", Bytes()), kEntry}), "property 2 of 3 ('catg'): has no length byte"},
    };
    for (const auto& [bytes, expected] : cases) {
        Pipl pipl;
        std::string problem;
        EXPECT_FALSE(decodePipl(bytes, pipl, problem));
        EXPECT_EQ(problem, expected);
    }
}

}  // namespace
}  // namespace velmora::pluginapi

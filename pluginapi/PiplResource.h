#pragma once

#include "pluginapi/ImageModes.h"
#include "pluginapi/PiplWriter.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace velmora::pluginapi {

inline constexpr char kFilterMenuName[] = "Velmora Mask Extract...";
inline constexpr char kFilterCategory[] = "Kiv";
inline constexpr char kFilterEntryPoint[] = "PluginMain";
inline constexpr char kFilterEnableExpression[] = "in( PSHOP_ImageMode, RGBMode) && PSHOP_ImageDepth == 8";
inline constexpr char kFilterTerminologyScope[] = "Kiv Velmora Mask Extract";
inline constexpr FourCharCode kFilterTerminologyClass = fourCharCode("sdk7");
inline constexpr FourCharCode kFilterTerminologyEvent = fourCharCode("selM");
// The plug-in holds no terminology resource of this id.
inline constexpr std::uint16_t kFilterTerminologyResourceId = 16000;

namespace detail {

// Room for the list with some to spare; the result is trimmed to its exact size.
inline constexpr std::size_t kPiplWriterCapacity = 512;

// NOTE: the stated data lengths are part of the layout: the name, the category and the
// terminology carry more zero padding than rounding up to 4 would give.
constexpr PiplWriter<kPiplWriterCapacity> writeFilterPipl() {
    PiplWriter<kPiplWriterCapacity> writer(8);

    writer.beginProperty(kKindKey, 4);
    writer.code(kFilterKind);
    writer.endProperty();

    writer.beginProperty(kNameKey, 28);
    writer.lengthPrefixedText(kFilterMenuName);
    writer.endProperty();

    writer.beginProperty(kCategoryKey, 8);
    writer.lengthPrefixedText(kFilterCategory);
    writer.endProperty();

    writer.beginProperty(kModesKey, kModeFlagsSize);
    for (const std::uint8_t flags : modeFlagsFor({ImageMode::Rgb}))
        writer.byte(flags);
    writer.endProperty();

    writer.beginProperty(kVersionKey, 4);
    writer.word32(kInterfaceVersion);
    writer.endProperty();

    writer.beginProperty(kTerminologyKey, 44);
    writer.word32(0);
    writer.code(kFilterTerminologyClass);
    writer.code(kFilterTerminologyEvent);
    writer.word16(kFilterTerminologyResourceId);
    writer.zeroTerminatedText(kFilterTerminologyScope);
    writer.endProperty();

    writer.beginProperty(kEnableKey, 56);
    writer.zeroTerminatedText(kFilterEnableExpression);
    writer.endProperty();

    writer.beginProperty(kEntryPointKey, 12);
    writer.zeroTerminatedText(kFilterEntryPoint);
    writer.endProperty();

    return writer;
}

}  // namespace detail

inline constexpr std::size_t kFilterPiplSize = detail::writeFilterPipl().size();

// The filter's property list, byte for byte. The plug-in places these bytes as the whole content
// of its `.pipl` section, where a host reads them without running the plug-in's code.
constexpr std::array<std::uint8_t, kFilterPiplSize> filterPiplBytes() {
    constexpr auto writer = detail::writeFilterPipl();
    std::array<std::uint8_t, kFilterPiplSize> bytes{};
    for (std::size_t i = 0; i < kFilterPiplSize; ++i)
        bytes[i] = writer.bytes()[i];
    return bytes;
}

inline constexpr std::array<std::uint8_t, kFilterPiplSize> kFilterPipl = filterPiplBytes();

}  // namespace velmora::pluginapi

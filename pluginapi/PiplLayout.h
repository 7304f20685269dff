#pragma once

#include "pluginapi/FourCharCode.h"

#include <cstddef>
#include <cstdint>

namespace velmora::pluginapi {

// The property list that declares a plug-in to its host, in the Windows form: a 16-bit word, a
// 32-bit list version and a 32-bit property count, then the properties back to back. Each is a
// vendor code, a key, a 32-bit id and a 32-bit data length (a multiple of 4), then the data
// zero-padded to that length. All numbers are little-endian.
inline constexpr FourCharCode kPiplResourceType = fourCharCode("PIPL");
inline constexpr std::int16_t kPiplResourceId = 16000;

inline constexpr std::uint16_t kPiplWord = 1;
inline constexpr std::uint32_t kPiplListVersion = 0;
inline constexpr std::size_t kPiplHeaderSize = 10;
inline constexpr std::size_t kPropertyHeaderSize = 16;

// Properties of other vendors are not ours to read.
inline constexpr FourCharCode kVendorCode = fourCharCode("8BIM");

inline constexpr FourCharCode kKindKey = fourCharCode("kind");
inline constexpr FourCharCode kNameKey = fourCharCode("name");
inline constexpr FourCharCode kCategoryKey = fourCharCode("catg");
inline constexpr FourCharCode kModesKey = fourCharCode("mode");
inline constexpr FourCharCode kVersionKey = fourCharCode("vers");
inline constexpr FourCharCode kTerminologyKey = fourCharCode("hstm");
inline constexpr FourCharCode kEnableKey = fourCharCode("enbl");
inline constexpr FourCharCode kEntryPointKey = fourCharCode("wx86");

// The kind of a filter plug-in, the only kind a filter host runs.
inline constexpr FourCharCode kFilterKind = fourCharCode("8BFM");

// The interface version: major in the high 16 bits, minor in the low 16 bits.
inline constexpr std::uint32_t kInterfaceVersion = 0x00010000;

inline constexpr std::size_t kModeFlagsSize = 4;

}  // namespace velmora::pluginapi

#pragma once

#include <cstddef>
#include <cstdint>

namespace velmora {

// Format codes: channel layout.
inline constexpr std::int32_t FormatGray = 1;
inline constexpr std::int32_t FormatBgr = 2;
inline constexpr std::int32_t FormatFourChannel = 4;
inline constexpr std::int32_t FormatBgrAlt = 8;

// Depth codes: sample size.
inline constexpr std::int32_t Depth8 = 1;
inline constexpr std::int32_t Depth16 = 2;
inline constexpr std::int32_t Depth32 = 4;
inline constexpr std::int32_t Depth32Alt = 8;
inline constexpr std::int32_t DepthDouble = 16;

inline constexpr std::int32_t RowOrderTopDown = 0;
inline constexpr std::int32_t RowOrderBottomUp = 1;

// 0 for a code outside the table.
constexpr std::size_t channelCount(std::int32_t format) {
    switch (format) {
    case FormatGray: return 1;
    case FormatBgr:
    case FormatBgrAlt: return 3;
    case FormatFourChannel: return 4;
    default: return 0;
    }
}

// 0 for a code outside the table. Depth 8 is four bytes, not eight.
constexpr std::size_t sampleBytes(std::int32_t depth) {
    switch (depth) {
    case Depth8: return 1;
    case Depth16: return 2;
    case Depth32:
    case Depth32Alt: return 4;
    case DepthDouble: return 8;
    default: return 0;
    }
}

constexpr std::size_t pixelBytes(std::int32_t format, std::int32_t depth) {
    return channelCount(format) * sampleBytes(depth);
}

}  // namespace velmora

#pragma once

#include "segment/SegmenterCells.h"

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Updates of the packed side counts (SegmenterCells.h) when a cell's strength changes sign. Each
// byte adds on its own, modulo 256: a count that has drifted may wrap, and must not carry into
// the other byte.
namespace velmora::cells {

// The packed change of a cell's neighbours' counts when its strength goes from `oldStrength` to
// `newStrength` (the two not of one sign).
constexpr std::uint16_t signChangeDelta(double newStrength, double oldStrength) {
    const int positiveDelta = (newStrength > 0.0 ? 1 : 0) - (oldStrength > 0.0 ? 1 : 0);
    const int negativeDelta = (newStrength < 0.0 ? 1 : 0) - (oldStrength < 0.0 ? 1 : 0);
    return packCounts(static_cast<std::uint8_t>(positiveDelta), static_cast<std::uint8_t>(negativeDelta));
}

// Bytewise: the low seven bits of each byte add without reaching the other byte, the top bit by parity.
constexpr std::uint16_t addCounts(std::uint16_t packed, std::uint16_t delta) {
    return static_cast<std::uint16_t>(((packed & 0x7F7Fu) + (delta & 0x7F7Fu)) ^ ((packed ^ delta) & 0x8080u));
}

// `delta` added to the counts of the eight neighbours of the cell at `centre`, whose square lies in
// its tile: on x86-64 three vector adds of bytes, each over four counts of a row of the square (the
// lanes outside it add 0; all four lie in the tile).
inline void addTileSquareCounts(std::uint16_t* counts, std::size_t centre, std::uint16_t delta) {
#if defined(__SSE2__)
    const __m128i spread = _mm_set1_epi16(static_cast<short>(delta));
    const auto add = [&](std::ptrdiff_t offset, __m128i lanes) {
        auto* const at = reinterpret_cast<__m128i*>(counts + centre + offset);
        _mm_storel_epi64(at, _mm_add_epi8(_mm_loadl_epi64(at), _mm_and_si128(spread, lanes)));
    };
    const short all = -1;
    add(-kTileColumns - 1, _mm_set_epi16(0, 0, 0, 0, 0, all, all, all));
    add(-1, _mm_set_epi16(0, 0, 0, 0, 0, all, 0, all));
    add(kTileColumns - 2, _mm_set_epi16(0, 0, 0, 0, all, all, all, 0));
#else
    for (const std::ptrdiff_t offset : kInTileOffset) {
        std::uint16_t& packed = counts[centre + static_cast<std::size_t>(offset)];
        packed = addCounts(packed, delta);
    }
#endif
}

}  // namespace velmora::cells

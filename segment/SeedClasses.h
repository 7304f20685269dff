#pragma once

#include "segment/SegmenterCells.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The seeding's classes of a whole tile row of 32 cells from its seeds, as one class word. The
// seeds 0 and 2 (the object's edge and fixed seeds) give the object's class, 1 and 3 the
// background's, anything else none. There is a plain way and a vector way on x86-64's baseline
// unit, and both give the same bits.
namespace velmora::seedclasses {

// The word of the 32 seeds from `seeds`; `edge` set when one of them is an edge seed (0 or 1).
inline cells::ClassWord classifyPlain(const std::uint8_t* seeds, bool& edge) {
    static_assert(cells::ClassObject == 1 && cells::ClassBackground == 2);
    std::uint32_t object = 0;
    std::uint32_t background = 0;
    bool anyEdge = false;
    for (unsigned c = 0; c < 32; ++c) {
        const std::uint8_t seed = seeds[c];
        object |= static_cast<std::uint32_t>(seed <= 3 && (seed & 1) == 0) << c;
        background |= static_cast<std::uint32_t>(seed <= 3 && (seed & 1) != 0) << c;
        anyEdge |= seed <= 1;
    }
    edge = anyEdge;
    return object | cells::ClassWord{background} << 32;
}

#if defined(__SSE2__)
inline cells::ClassWord classifyVector(const std::uint8_t* seeds, bool& edge) {
    const __m128i three = _mm_set1_epi8(3);
    const __m128i one = _mm_set1_epi8(1);
    const __m128i zero = _mm_setzero_si128();
    std::uint32_t object = 0;
    std::uint32_t background = 0;
    int anyEdge = 0;
    for (unsigned half = 0; half < 2; ++half) {
        const __m128i seed = _mm_loadu_si128(reinterpret_cast<const __m128i*>(seeds + 16 * half));
        // Unsigned s <= n is min(s, n) == s.
        const __m128i seeded = _mm_cmpeq_epi8(_mm_min_epu8(seed, three), seed);
        const __m128i even = _mm_cmpeq_epi8(_mm_and_si128(seed, one), zero);
        object |= static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_and_si128(seeded, even))) << 16 * half;
        background |= static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_andnot_si128(even, seeded))) << 16 * half;
        anyEdge |= _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(seed, one), seed));
    }
    edge = anyEdge != 0;
    return object | cells::ClassWord{background} << 32;
}
#endif

inline cells::ClassWord classify(const std::uint8_t* seeds, bool& edge) {
#if defined(__SSE2__)
    return classifyVector(seeds, edge);
#else
    return classifyPlain(seeds, edge);
#endif
}

}  // namespace velmora::seedclasses

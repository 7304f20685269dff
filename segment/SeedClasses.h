#pragma once

#include "segment/SegmenterCells.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The seeding's classes of a whole tile row of 32 cells from its seeds, as one class word, and
// their labels. The seeds 0 and 2 (the object's edge and fixed seeds) give the object's class and
// label 1, 1 and 3 the background's class, anything else none; every cell but the object's takes
// label 0. There is a plain way and a vector way on x86-64's baseline
// unit, and both give the same bits.
namespace velmora::seedclasses {

// The word of the 32 seeds from `seeds`, their labels into `labels` unless it is null; `edge` set
// when one of them is an edge seed (0 or 1).
inline cells::ClassWord classifyPlain(const std::uint8_t* seeds, std::uint8_t* labels, bool& edge) {
    static_assert(cells::ClassObject == 1 && cells::ClassBackground == 2);
    std::uint32_t object = 0;
    std::uint32_t background = 0;
    bool anyEdge = false;
    for (unsigned c = 0; c < 32; ++c) {
        const std::uint8_t seed = seeds[c];
        const bool isObject = seed <= 3 && (seed & 1) == 0;
        if (labels != nullptr)
            labels[c] = isObject ? 1 : 0;
        object |= static_cast<std::uint32_t>(isObject) << c;
        background |= static_cast<std::uint32_t>(seed <= 3 && (seed & 1) != 0) << c;
        anyEdge |= seed <= 1;
    }
    edge = anyEdge;
    return object | cells::ClassWord{background} << 32;
}

#if defined(__SSE2__)
inline cells::ClassWord classifyVector(const std::uint8_t* seeds, std::uint8_t* labels, bool& edge) {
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
        const __m128i isObject = _mm_and_si128(seeded, even);
        if (labels != nullptr)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(labels + 16 * half), _mm_and_si128(isObject, one));
        object |= static_cast<std::uint32_t>(_mm_movemask_epi8(isObject)) << 16 * half;
        background |= static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_andnot_si128(even, seeded))) << 16 * half;
        anyEdge |= _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(seed, one), seed));
    }
    edge = anyEdge != 0;
    return object | cells::ClassWord{background} << 32;
}
#endif

inline cells::ClassWord classify(const std::uint8_t* seeds, std::uint8_t* labels, bool& edge) {
#if defined(__SSE2__)
    return classifyVector(seeds, labels, edge);
#else
    return classifyPlain(seeds, labels, edge);
#endif
}

}  // namespace velmora::seedclasses

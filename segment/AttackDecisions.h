#pragma once

#include "segment/SegmenterCells.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The eight decisions of one attack. Each step has a plain way and a vector way on x86-64's
// baseline unit: the distances are exact integers either way, and the forces take the same double
// operations in the same order on every lane (no fused multiply-add: the build forbids
// contraction), so both give the same bits.
namespace velmora::decisions {

// 1 / (3 * 255^2): the squared colour distance of black and white weakens an attack to nothing.
inline constexpr double kColourWeight = 5.126233499935922e-06;

// For each neighbour k of strength old[k] at squared colour distance distance[k] from an attacker
// of strength `strength`: force[k] = (1 - distance[k] * weight) * strength, the strength the
// neighbour takes when conquered, and bit k of the result set when it is conquered: strictly
// weaker than the attacker, and the force's magnitude greater than its strength's. The force is
// the weakened magnitude with the attacker's sign, bit for bit: a product's sign is its factors'
// and its rounding does not depend on them.
inline unsigned decidePlain(const double* old, const std::int32_t* distance, double strength, double* force) {
    const double magnitude = std::fabs(strength);
    unsigned winners = 0;
    for (int k = 0; k < 8; ++k) {
        const double g = 1.0 - distance[k] * kColourWeight;
        force[k] = g * strength;
        const bool wins = (std::fabs(old[k]) < magnitude) & (std::fabs(force[k]) > std::fabs(old[k]));
        winners |= static_cast<unsigned>(wins) << k;
    }
    return winners;
}

#if defined(__SSE2__)
inline unsigned decideVector(const double* old, const std::int32_t* distance, double strength, double* force) {
    const __m128d signedAttacker = _mm_set1_pd(strength);
    const __m128d attacker = _mm_set1_pd(std::fabs(strength));
    const __m128d weight = _mm_set1_pd(kColourWeight);
    const __m128d one = _mm_set1_pd(1.0);
    const __m128d noSign = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFF));
    unsigned winners = 0;
    for (int k = 0; k < 8; k += 2) {
        const __m128d d = _mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(distance + k)));
        const __m128d f = _mm_mul_pd(_mm_sub_pd(one, _mm_mul_pd(d, weight)), signedAttacker);
        const __m128d t = _mm_and_pd(_mm_loadu_pd(old + k), noSign);
        // |t| < |f| is |f| > |t|: both false for no number but NaN, which no strength is.
        const __m128d wins = _mm_and_pd(_mm_cmplt_pd(t, attacker), _mm_cmplt_pd(t, _mm_and_pd(f, noSign)));
        _mm_storeu_pd(force + k, f);
        winners |= static_cast<unsigned>(_mm_movemask_pd(wins)) << k;
    }
    return winners;
}
#endif

// The squared colour distances of the attacker at `column` of the middle row to its eight
// neighbours, in the neighbour order; `rows` are the pixel rows above, of and below the attacker,
// three bytes a pixel. The column is not on the image's edge.
inline void squaredDistancesPlain(const std::uint8_t* const* rows, std::int32_t column, std::int32_t* distance) {
    const std::uint8_t* attacker = rows[1] + 3 * static_cast<std::size_t>(column);
    for (int k = 0; k < 8; ++k) {
        const std::uint8_t* defender =
            rows[cells::kRowOffset[k] + 1] + 3 * static_cast<std::size_t>(column + cells::kColumnOffset[k]);
        const int d0 = attacker[0] - defender[0];
        const int d1 = attacker[1] - defender[1];
        const int d2 = attacker[2] - defender[2];
        distance[k] = d0 * d0 + d1 * d1 + d2 * d2;
    }
}

#if defined(__SSE2__)
// A row's three pixels from the column before to the one after, each in a 32-bit lane with its
// top byte 0; read within the nine bytes, little-endian as x86 is.
struct PixelTriple {
    std::uint64_t before;
    std::uint64_t at;
    std::uint64_t after;
};

inline PixelTriple pixelTriple(const std::uint8_t* row, std::int32_t column) {
    const std::uint8_t* first = row + 3 * static_cast<std::size_t>(column - 1);
    std::uint64_t two;
    std::memcpy(&two, first, sizeof two);
    std::uint32_t last;
    std::memcpy(&last, first + 5, sizeof last);
    return {two & 0xFFFFFFu, two >> 24 & 0xFFFFFFu, last >> 8};
}

inline __m128i sumsOfSquares(__m128i pixels, __m128i attacker) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i difference = _mm_or_si128(_mm_subs_epu8(pixels, attacker), _mm_subs_epu8(attacker, pixels));
    const __m128i low = _mm_unpacklo_epi8(difference, zero);
    const __m128i high = _mm_unpackhi_epi8(difference, zero);
    // Per pixel its first two channels' squares and its third's, added lane by lane.
    const __m128 pairsLow = _mm_castsi128_ps(_mm_madd_epi16(low, low));
    const __m128 pairsHigh = _mm_castsi128_ps(_mm_madd_epi16(high, high));
    return _mm_add_epi32(_mm_castps_si128(_mm_shuffle_ps(pairsLow, pairsHigh, _MM_SHUFFLE(2, 0, 2, 0))),
                         _mm_castps_si128(_mm_shuffle_ps(pairsLow, pairsHigh, _MM_SHUFFLE(3, 1, 3, 1))));
}

inline void squaredDistancesVector(const std::uint8_t* const* rows, std::int32_t column, std::int32_t* distance) {
    const PixelTriple above = pixelTriple(rows[0], column);
    const PixelTriple middle = pixelTriple(rows[1], column);
    const PixelTriple below = pixelTriple(rows[2], column);
    const auto lanes = [](std::uint64_t first, std::uint64_t second) {
        return static_cast<long long>(first | second << 32);
    };
    // Neighbours 0 to 3 and 4 to 7.
    const __m128i first = _mm_set_epi64x(lanes(above.at, above.after), lanes(middle.before, above.before));
    const __m128i second = _mm_set_epi64x(lanes(below.at, below.before), lanes(middle.after, below.after));
    const __m128i attacker = _mm_set1_epi32(static_cast<int>(middle.at));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(distance), sumsOfSquares(first, attacker));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(distance + 4), sumsOfSquares(second, attacker));
}
#endif

inline void squaredDistances(const std::uint8_t* const* rows, std::int32_t column, std::int32_t* distance) {
#if defined(__SSE2__)
    squaredDistancesVector(rows, column, distance);
#else
    squaredDistancesPlain(rows, column, distance);
#endif
}

inline unsigned decide(const double* old, const std::int32_t* distance, double strength, double* force) {
#if defined(__SSE2__)
    return decideVector(old, distance, strength, force);
#else
    return decidePlain(old, distance, strength, force);
#endif
}

}  // namespace velmora::decisions

#pragma once

#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The eight decisions of one attack. Both ways below take the same double operations in the same
// order on every lane (no fused multiply-add: the build forbids contraction), so they give the same
// bits; the vector one runs on x86-64's baseline, the plain one everywhere.
namespace velmora::decisions {

// 1 / (3 * 255^2): the squared colour distance of black and white weakens an attack to nothing.
inline constexpr double kColourWeight = 5.126233499935922e-06;

// For each neighbour k of strength old[k] at squared colour distance distance[k] from an attacker
// of strength magnitude `magnitude`: force[k] = (1 - distance[k] * weight) * magnitude, and bit k
// of the result set when the neighbour is conquered: strictly weaker than the attacker, and the
// force's magnitude greater than its strength's.
inline unsigned decidePlain(const double* old, const std::int32_t* distance, double magnitude, double* force) {
    unsigned winners = 0;
    for (int k = 0; k < 8; ++k) {
        const double g = 1.0 - distance[k] * kColourWeight;
        force[k] = g * magnitude;
        const bool wins = (std::fabs(old[k]) < magnitude) & (std::fabs(force[k]) > std::fabs(old[k]));
        winners |= static_cast<unsigned>(wins) << k;
    }
    return winners;
}

#if defined(__SSE2__)
inline unsigned decideVector(const double* old, const std::int32_t* distance, double magnitude, double* force) {
    const __m128d attacker = _mm_set1_pd(magnitude);
    const __m128d weight = _mm_set1_pd(kColourWeight);
    const __m128d one = _mm_set1_pd(1.0);
    const __m128d noSign = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFF));
    unsigned winners = 0;
    for (int k = 0; k < 8; k += 2) {
        const __m128d d = _mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(distance + k)));
        const __m128d f = _mm_mul_pd(_mm_sub_pd(one, _mm_mul_pd(d, weight)), attacker);
        const __m128d t = _mm_and_pd(_mm_loadu_pd(old + k), noSign);
        // |t| < |f| is |f| > |t|: both false for no number but NaN, which no strength is.
        const __m128d wins = _mm_and_pd(_mm_cmplt_pd(t, attacker), _mm_cmplt_pd(t, _mm_and_pd(f, noSign)));
        _mm_storeu_pd(force + k, f);
        winners |= static_cast<unsigned>(_mm_movemask_pd(wins)) << k;
    }
    return winners;
}
#endif

inline unsigned decide(const double* old, const std::int32_t* distance, double magnitude, double* force) {
#if defined(__SSE2__)
    return decideVector(old, distance, magnitude, force);
#else
    return decidePlain(old, distance, magnitude, force);
#endif
}

}  // namespace velmora::decisions

#include "segment/AttackDecisions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace velmora::decisions {
namespace {

// Strengths that sit on the comparisons' edges: zero of either sign, equal to the attacker's
// magnitude, the force of a distance exactly, the frame, the smallest steps around them.
std::vector<double> edgeStrengths(double magnitude, const std::int32_t* distance) {
    std::vector<double> values = {0.0, -0.0, magnitude, -magnitude, -100.0, 1.0, -1.0, 1e-300};
    for (int k = 0; k < 8; ++k) {
        const double force = (1.0 - distance[k] * kColourWeight) * magnitude;
        values.insert(values.end(), {force, -force, std::nextafter(force, 0.0), std::nextafter(force, 2.0)});
    }
    values.push_back(std::nextafter(magnitude, 0.0));
    return values;
}

// The force a conquered neighbour takes: the weakened magnitude with the attacker's sign.
double conquest(double strength, std::int32_t distance) {
    const double force = (1.0 - distance * kColourWeight) * std::fabs(strength);
    return strength < 0.0 ? -force : force;
}

// Attackers of either sign, on random squares and on strengths at the comparisons' edges.
template <typename Check>
void forEachAttack(Check check) {
    std::mt19937 random(7);
    std::uniform_int_distribution<std::int32_t> distances(0, 195075);
    std::uniform_real_distribution<double> strengths(-1.0, 1.0);
    const double attackers[] = {1.0, -1.0, 0.5, -0.999999, 1e-12, -1e-12, 0.0};
    for (int round = 0; round < 4000; ++round) {
        std::int32_t distance[8];
        for (std::int32_t& d : distance)
            d = round % 7 == 0 ? (round / 7 % 2) * 195075 : distances(random);
        const double strength = round < 7 ? attackers[round] : strengths(random);
        const std::vector<double> edges = edgeStrengths(std::fabs(strength), distance);
        double old[8];
        for (double& t : old)
            t = round % 2 == 0 ? strengths(random) : edges[random() % edges.size()];
        check(round, old, distance, strength);
    }
}

// The plain way against its definition: a neighbour is conquered when strictly weaker than the
// attacker and than the force, and takes the force with the attacker's sign, to the bit.
TEST(AttackDecisions, PlainWayConquersWithTheWeakenedForce) {
    forEachAttack([](int round, const double* old, const std::int32_t* distance, double strength) {
        double force[8];
        const unsigned winners = decidePlain(old, distance, strength, force);
        for (int k = 0; k < 8; ++k) {
            const double expected = conquest(strength, distance[k]);
            const bool wins = std::fabs(old[k]) < std::fabs(strength) && std::fabs(expected) > std::fabs(old[k]);
            ASSERT_EQ((winners >> k & 1u) != 0, wins) << "round " << round << ", neighbour " << k;
            if (wins) {
                ASSERT_EQ(std::bit_cast<std::uint64_t>(force[k]), std::bit_cast<std::uint64_t>(expected))
                    << "round " << round << ", neighbour " << k;
            }
        }
    });
}

// The vector way against the plain one, bit for bit, forces and conquests; without the vector way
// there is one way only.
TEST(AttackDecisions, BothWaysGiveTheSameBits) {
#if defined(__SSE2__)
    forEachAttack([](int round, const double* old, const std::int32_t* distance, double strength) {
        double plainForce[8];
        double vectorForce[8];
        const unsigned plain = decidePlain(old, distance, strength, plainForce);
        const unsigned vector = decideVector(old, distance, strength, vectorForce);
        ASSERT_EQ(plain, vector) << "round " << round;
        for (int k = 0; k < 8; ++k)
            ASSERT_EQ(std::bit_cast<std::uint64_t>(plainForce[k]), std::bit_cast<std::uint64_t>(vectorForce[k]))
                << "round " << round << ", neighbour " << k;
    });
#else
    GTEST_SKIP() << "no vector way on this target";
#endif
}

// Both ways of the distances on random rows, the attacker anywhere off the edge: the first and the
// last column read their neighbours at the rows' very ends (the rows are exactly three pixels
// wider than the attacker's reach, nothing after them), and channels at 0 and 255 give the largest
// differences.
TEST(AttackDecisions, BothWaysGiveTheSameDistances) {
#if defined(__SSE2__)
    std::mt19937 random(11);
    std::uniform_int_distribution<int> bytes(0, 255);
    for (const std::int32_t width : {3, 4, 5, 17}) {
        std::vector<std::vector<std::uint8_t>> pixels(3,
                                                      std::vector<std::uint8_t>(3 * static_cast<std::size_t>(width)));
        for (int round = 0; round < 200; ++round) {
            for (std::vector<std::uint8_t>& row : pixels)
                for (std::uint8_t& byte : row)
                    byte = static_cast<std::uint8_t>(round % 3 == 0 ? (bytes(random) & 1) * 255 : bytes(random));
            const std::uint8_t* const rows[3] = {pixels[0].data(), pixels[1].data(), pixels[2].data()};
            for (std::int32_t column = 1; column < width - 1; ++column) {
                std::int32_t plain[8];
                std::int32_t vector[8];
                squaredDistancesPlain(rows, column, plain);
                squaredDistancesVector(rows, column, vector);
                for (int k = 0; k < 8; ++k)
                    ASSERT_EQ(plain[k], vector[k]) << "width " << width << ", column " << column << ", neighbour " << k;
            }
        }
    }
#else
    GTEST_SKIP() << "no vector way on this target";
#endif
}

}  // namespace
}  // namespace velmora::decisions

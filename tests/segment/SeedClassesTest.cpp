#include "segment/SeedClasses.h"

#include "segment/Segmenter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace velmora::seedclasses {
namespace {

using SeedRun = std::array<std::uint8_t, 32>;

// Runs that reach every case: each seed value, the values past the seeds (a map not made by
// deriveSeeds), a single edge seed at each place among seeds that are not, and random runs.
std::vector<SeedRun> runs() {
    std::vector<SeedRun> all;
    for (const int value : {0, 1, 2, 3, 4, 5, 127, 128, 252, 255}) {
        SeedRun run;
        run.fill(static_cast<std::uint8_t>(value));
        all.push_back(run);
    }
    for (const std::uint8_t edge : {SeedObjectEdge, SeedBackgroundEdge})
        for (std::size_t at = 0; at < 32; ++at) {
            SeedRun run;
            run.fill(at % 2 == 0 ? SeedObject : SeedNone);
            run[at] = edge;
            all.push_back(run);
        }
    std::mt19937 random(11);
    std::uniform_int_distribution<int> small(0, 5);
    std::uniform_int_distribution<int> any(0, 255);
    for (int round = 0; round < 500; ++round) {
        SeedRun run;
        for (std::uint8_t& seed : run)
            seed = static_cast<std::uint8_t>(round % 2 == 0 ? small(random) : any(random));
        all.push_back(run);
    }
    return all;
}

// Each cell's class and label as one seed at a time gives them, and the edge flag from the run's
// seeds; without labels to write, the same word.
TEST(SeedClasses, WordHoldsEachSeedsClass) {
    for (const SeedRun& run : runs()) {
        bool edge = false;
        SeedRun labels;
        labels.fill(7);
        const cells::ClassWord word = classifyPlain(run.data(), labels.data(), edge);
        bool unlabelledEdge = false;
        ASSERT_EQ(classifyPlain(run.data(), nullptr, unlabelledEdge), word);
        EXPECT_EQ(unlabelledEdge, edge);
        bool expectedEdge = false;
        for (std::size_t c = 0; c < 32; ++c) {
            const std::uint8_t seed = run[c];
            const std::uint8_t expected = seed == SeedObjectEdge || seed == SeedObject ? cells::ClassObject
                                          : seed == SeedBackgroundEdge || seed == SeedBackground
                                              ? cells::ClassBackground
                                              : cells::ClassUnseeded;
            ASSERT_EQ(cells::classIn(word, c), expected) << "seed " << int{seed} << " at " << c;
            ASSERT_EQ(labels[c], expected == cells::ClassObject ? 1 : 0) << "seed " << int{seed} << " at " << c;
            expectedEdge |= seed == SeedObjectEdge || seed == SeedBackgroundEdge;
        }
        EXPECT_EQ(edge, expectedEdge);
    }
}

// The vector way against the plain one; without the vector way there is one way only.
TEST(SeedClasses, BothWaysGiveTheSameBits) {
#if defined(__SSE2__)
    for (const SeedRun& run : runs()) {
        bool plainEdge = false;
        bool vectorEdge = true;
        SeedRun plainLabels;
        SeedRun vectorLabels;
        plainLabels.fill(7);
        vectorLabels.fill(9);
        ASSERT_EQ(classifyPlain(run.data(), plainLabels.data(), plainEdge),
                  classifyVector(run.data(), vectorLabels.data(), vectorEdge));
        ASSERT_EQ(plainEdge, vectorEdge);
        ASSERT_EQ(plainLabels, vectorLabels);
        bool unlabelledEdge = true;
        ASSERT_EQ(classifyVector(run.data(), nullptr, unlabelledEdge), classifyPlain(run.data(), nullptr, plainEdge));
        ASSERT_EQ(unlabelledEdge, plainEdge);
    }
#else
    GTEST_SKIP() << "no vector way on this target";
#endif
}

// A cell's class written into a word changes that cell's two bits only.
TEST(SeedClasses, WithClassKeepsTheOtherCells) {
    const cells::ClassWord start = 0x9C3A'51E7'0F66'D2B4;
    for (std::size_t c = 0; c < 32; ++c)
        for (std::uint8_t cellClass = 0; cellClass < 4; ++cellClass) {
            const cells::ClassWord word = cells::withClass(start, c, cellClass);
            for (std::size_t other = 0; other < 32; ++other)
                ASSERT_EQ(cells::classIn(word, other), other == c ? cellClass : cells::classIn(start, other));
        }
}

}  // namespace
}  // namespace velmora::seedclasses

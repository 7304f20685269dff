#pragma once

// Random images, marks and seed maps for the engine's differential tests.

#include "image/ColorImage.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <random>
#include <vector>

namespace velmora::differential {

class Random {
public:
    explicit Random(std::uint32_t seed) : m_engine(seed) {}
    std::int32_t between(std::int32_t low, std::int32_t high) {
        return std::uniform_int_distribution<std::int32_t>(low, high)(m_engine);
    }
    bool chance(std::int32_t percent) { return between(0, 99) < percent; }
    std::uint8_t byte() { return static_cast<std::uint8_t>(between(0, 255)); }
    double real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_engine); }

private:
    std::mt19937 m_engine;
};

enum class Palette { FewColours, Gradient, Noise, Extremes };

std::size_t cellIndex(std::int32_t width, std::int32_t row, std::int32_t column);
// Packed, three bytes per pixel.
std::vector<std::uint8_t> makePixels(Random& random, std::int32_t width, std::int32_t height, Palette palette);
void copyIn(Raster& raster, const std::vector<std::uint8_t>& packed, std::size_t bytesPerRow);
std::vector<std::uint8_t> copyOut(const Raster& raster, std::size_t bytesPerRow);
std::unique_ptr<ColorImage> makeImage(std::int32_t width, std::int32_t height, std::int32_t format);

struct SeedMap {
    std::unique_ptr<ColorImage> raster;
    std::vector<std::uint8_t> packed;
};

// Faint seeds are fixed seeds among unseeded cells: nothing moves until a brush queues cells, and
// the boundary brush then leaves strengths so small that their products underflow.
SeedMap makeSeeds(Random& random, std::int32_t width, std::int32_t height, bool faint);

// A table row of the parameterised tests: a map size and how many sessions to play on it.
struct SizeCase {
    std::int32_t width;
    std::int32_t height;
    std::int32_t sessions;
};

inline void PrintTo(const SizeCase& size, std::ostream* out) { *out << size.width << "x" << size.height; }

}  // namespace velmora::differential

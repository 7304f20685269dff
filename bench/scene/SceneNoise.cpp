#include "bench/scene/SceneNoise.h"

#include <algorithm>
#include <cmath>

namespace velmora::scene::detail {

namespace {

float smoothWeight(double t) { return static_cast<float>(t * t * (3.0 - 2.0 * t)); }

}  // namespace

std::uint32_t hashPoint(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 0x8DA6B343u + y * 0xD8163841u + seed * 0xCB1AB31Fu + 0x9E3779B9u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

std::uint64_t Random::next() {
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Random::uniform(double low, double high) {
    const double unit = static_cast<double>(next() >> 11) * 0x1.0p-53;
    return low + (high - low) * unit;
}

ValueNoise::ValueNoise(std::int32_t width, std::int32_t height, double cellSize, std::uint32_t seed)
    : m_cellSize(std::max(cellSize, 1.0)) {
    m_latticeWidth = static_cast<std::int32_t>(std::floor(width / m_cellSize)) + 2;
    m_latticeHeight = static_cast<std::int32_t>(std::floor(height / m_cellSize)) + 2;
    m_lattice.resize(static_cast<std::size_t>(m_latticeWidth) * static_cast<std::size_t>(m_latticeHeight));
    for (std::int32_t j = 0; j < m_latticeHeight; ++j)
        for (std::int32_t i = 0; i < m_latticeWidth; ++i) {
            const std::uint32_t h = hashPoint(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j), seed);
            m_lattice[static_cast<std::size_t>(j) * static_cast<std::size_t>(m_latticeWidth) +
                      static_cast<std::size_t>(i)] = static_cast<float>(h >> 8) * (2.0f / 16777215.0f) - 1.0f;
        }
    m_cell.resize(static_cast<std::size_t>(std::max(width, 0)));
    m_weight.resize(m_cell.size());
    for (std::int32_t x = 0; x < width; ++x) {
        const double position = (x + 0.5) / m_cellSize;
        const double cell = std::floor(position);
        m_cell[static_cast<std::size_t>(x)] = static_cast<std::int32_t>(cell);
        m_weight[static_cast<std::size_t>(x)] = smoothWeight(position - cell);
    }
    m_blend.resize(static_cast<std::size_t>(m_latticeWidth));
}

void ValueNoise::addRow(std::int32_t y, float amplitude, std::int32_t begin, std::int32_t end, float* out) {
    const double position = (y + 0.5) / m_cellSize;
    const double cell = std::floor(position);
    const auto row = static_cast<std::size_t>(cell);
    const float weight = smoothWeight(position - cell);
    const float* upper = m_lattice.data() + row * static_cast<std::size_t>(m_latticeWidth);
    const float* lower = upper + m_latticeWidth;
    for (std::int32_t i = 0; i < m_latticeWidth; ++i)
        m_blend[static_cast<std::size_t>(i)] = upper[i] + (lower[i] - upper[i]) * weight;
    for (std::int32_t x = begin; x < end; ++x) {
        const auto index = static_cast<std::size_t>(x);
        const float left = m_blend[static_cast<std::size_t>(m_cell[index])];
        const float right = m_blend[static_cast<std::size_t>(m_cell[index]) + 1];
        out[x] += amplitude * (left + (right - left) * m_weight[index]);
    }
}

}  // namespace velmora::scene::detail

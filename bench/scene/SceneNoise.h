#pragma once

#include <cstdint>
#include <vector>

// Deterministic random sources of the scene generator: integer hashing only, so a seed gives the
// same numbers everywhere.
namespace velmora::scene::detail {

std::uint32_t hashPoint(std::uint32_t x, std::uint32_t y, std::uint32_t seed);

// Scene parameters drawn from the seed (splitmix64).
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next();
    double uniform(double low, double high);

private:
    std::uint64_t m_state;
};

// A smooth random field in [-1, 1]: random values on a square lattice, blended with smoothstep
// weights. Produced a row at a time, because a row costs two lattice rows blended once and then
// one interpolation per pixel.
class ValueNoise {
public:
    ValueNoise(std::int32_t width, std::int32_t height, double cellSize, std::uint32_t seed);

    // out[x] += amplitude * field(x, y) for x in [begin, end).
    void addRow(std::int32_t y, float amplitude, std::int32_t begin, std::int32_t end, float* out);

private:
    double m_cellSize;
    std::int32_t m_latticeWidth;
    std::int32_t m_latticeHeight;
    std::vector<float> m_lattice;
    std::vector<std::int32_t> m_cell;  // per column: its lattice column
    std::vector<float> m_weight;       // per column: the smoothstep weight of the next lattice column
    std::vector<float> m_blend;        // the current row's lattice row, blended vertically
};

}  // namespace velmora::scene::detail

#include "bench/scene/SceneOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora::scene::detail {

namespace {

struct Harmonic {
    int order;
    double amplitude;
    double phase;
};

}  // namespace

Outline::Outline(double centreX, double centreY, double baseRadius, Random& random)
    : m_centreX(centreX), m_centreY(centreY) {
    constexpr double kTurn = 2.0 * std::numbers::pi;
    // Broad lobes, then small wiggles; their amplitudes add up to at most 0.4 of the radius.
    std::vector<Harmonic> harmonics;
    for (int order = 2; order <= 6; ++order)
        harmonics.push_back({order, random.uniform(0.2, 1.0) * 0.2 / order, random.uniform(0.0, kTurn)});
    for (int order = 7; order <= 15; ++order)
        harmonics.push_back({order, random.uniform(0.0, 1.0) * 0.012, random.uniform(0.0, kTurn)});

    m_radius.resize(kSteps + 1);
    m_slope.resize(kSteps + 1);
    m_minRadius = baseRadius;
    m_maxRadius = baseRadius;
    for (int i = 0; i <= kSteps; ++i) {
        const double angle = kTurn * (i % kSteps) / kSteps;
        double factor = 1.0;
        double derivative = 0.0;
        for (const Harmonic& h : harmonics) {
            factor += h.amplitude * std::cos(h.order * angle + h.phase);
            derivative -= h.amplitude * h.order * std::sin(h.order * angle + h.phase);
        }
        const double radius = baseRadius * factor;
        const double slope = baseRadius * derivative;
        m_radius[static_cast<std::size_t>(i)] = radius;
        m_slope[static_cast<std::size_t>(i)] = radius / std::sqrt(radius * radius + slope * slope);
        m_minRadius = std::min(m_minRadius, radius);
        m_maxRadius = std::max(m_maxRadius, radius);
    }
}

double Outline::signedDistance(double x, double y, double limit) const {
    const double dx = x - m_centreX;
    const double dy = y - m_centreY;
    const double squared = dx * dx + dy * dy;
    const double inner = m_minRadius - limit;
    if (inner > 0.0 && squared < inner * inner)
        return limit;
    const double outer = m_maxRadius + limit;
    if (squared > outer * outer)
        return -limit;
    const double distance = std::sqrt(squared);
    double position = (std::atan2(dy, dx) / (2.0 * std::numbers::pi)) * kSteps;
    if (position < 0.0)
        position += kSteps;
    const auto step = std::min(static_cast<int>(position), kSteps - 1);
    const double t = position - step;
    const auto index = static_cast<std::size_t>(step);
    const double radius = m_radius[index] + (m_radius[index + 1] - m_radius[index]) * t;
    const double slope = m_slope[index] + (m_slope[index + 1] - m_slope[index]) * t;
    return std::clamp((radius - distance) * slope, -limit, limit);
}

}  // namespace velmora::scene::detail

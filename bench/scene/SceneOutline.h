#pragma once

#include "bench/scene/SceneNoise.h"

#include <vector>

namespace velmora::scene::detail {

// An irregular star-shaped outline: a radius that varies with the angle around a centre, as a sum
// of random harmonics, tabulated so that a pixel costs one angle and one table look-up.
class Outline {
public:
    Outline(double centreX, double centreY, double baseRadius, Random& random);

    // Distance in pixels to the outline, positive inside, estimated from the radial gap and the
    // outline's slope; its sign is exact. Points farther than `limit` from the outline's radius
    // range return +limit or -limit without the angle.
    double signedDistance(double x, double y, double limit) const;

    double centreX() const { return m_centreX; }
    double centreY() const { return m_centreY; }
    double maxRadius() const { return m_maxRadius; }

private:
    static constexpr int kSteps = 4096;

    double m_centreX;
    double m_centreY;
    double m_minRadius = 0.0;
    double m_maxRadius = 0.0;
    std::vector<double> m_radius;  // kSteps + 1 entries, the last repeating the first
    std::vector<double> m_slope;   // radial gap to distance: r / sqrt(r^2 + (dr/dangle)^2)
};

}  // namespace velmora::scene::detail

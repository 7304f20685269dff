#pragma once

// The tests' disc scene: an orange disc centred in a blue-grey picture, and the session-script
// lines that mark it as a user does (the highlighter's ring over its outline, the bucket poured
// onto its inside) and segment it.

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

namespace velmora::testing {

// The scene's size and its disc's radius, unless a test needs another.
inline constexpr int kDiscWidth = 64;
inline constexpr int kDiscHeight = 48;
inline constexpr int kDiscRadius = 14;

// Whether pixel (x, y), taken at its centre, lies inside the disc of `radius` centred in a picture
// of `width` by `height`.
inline bool inCentredDisc(int x, int y, int width, int height, double radius) {
    return std::hypot(x + 0.5 - width / 2.0, y + 0.5 - height / 2.0) < radius;
}

inline bool inDisc(int x, int y) { return inCentredDisc(x, y, kDiscWidth, kDiscHeight, kDiscRadius); }

// Script points along the disc's outline, closing where they began, in the pixels of an area whose
// corner is at `dx`, `dy`.
inline std::string discRingPoints(int dx = 0, int dy = 0) {
    std::ostringstream points;
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i) {
        const double angle = 2 * std::numbers::pi * i / kSteps;
        points << ' ' << static_cast<int>(kDiscWidth / 2.0 + kDiscRadius * std::cos(angle)) - dx << ','
               << static_cast<int>(kDiscHeight / 2.0 + kDiscRadius * std::sin(angle)) - dy;
    }
    return points.str();
}

// The highlighter's stroke along the outline.
inline std::string discRing(int dx = 0, int dy = 0) { return "stroke" + discRingPoints(dx, dy); }

// The bucket poured onto the disc's centre, which at actual size is 15 pixels right of and below the
// pointer, in the pixels of an area whose corner is at `dx`, `dy`; discFill picks the Fill tool first.
inline std::string discPour(int dx = 0, int dy = 0) {
    const std::string at = std::to_string(17 - dx) + ',' + std::to_string(9 - dy);
    return "press " + at + "\nrelease " + at;
}
inline std::string discFill(int dx = 0, int dy = 0) { return "click fill\n" + discPour(dx, dy); }

// The scene's marks, in the pixels of an area whose corner is at `dx`, `dy`: the ring over the
// disc's outline, and the bucket poured onto its centre.
inline std::string discMarks(int dx = 0, int dy = 0) { return discRing(dx, dy) + "\n" + discFill(dx, dy); }

// The marks, Segment, and the wait until the run rests.
inline std::string discSegmented(int dx = 0, int dy = 0) { return discMarks(dx, dy) + "\nclick segment\nwait rest"; }

// The scene as an image file holds it, in `format`: the disc, partly transparent, over a textured
// ground more transparent still (formats without alpha keep the colours alone).
inline QImage discScene(QImage::Format format) {
    QImage scene(kDiscWidth, kDiscHeight, format);
    for (int y = 0; y < kDiscHeight; ++y)
        for (int x = 0; x < kDiscWidth; ++x)
            scene.setPixelColor(x, y,
                                inDisc(x, y) ? QColor(224, 140, 50, 200) : QColor(70, 110 + (x * 3 + y) % 7, 150, 90));
    return scene;
}

// The disc, opaque, with its edge blended over 6 pixels into the ground, as a photograph's soft edge.
inline QImage softDiscScene() {
    QImage scene(kDiscWidth, kDiscHeight, QImage::Format_RGB888);
    for (int y = 0; y < kDiscHeight; ++y)
        for (int x = 0; x < kDiscWidth; ++x) {
            const double distance = std::hypot(x + 0.5 - kDiscWidth / 2.0, y + 0.5 - kDiscHeight / 2.0) - kDiscRadius;
            const double alpha = std::clamp(0.5 - distance / 6, 0.0, 1.0);
            const auto mix = [alpha](int object, int ground) {
                return static_cast<int>(std::lround(alpha * object + (1 - alpha) * ground));
            };
            scene.setPixelColor(x, y, QColor(mix(224, 70), mix(140, 110 + (x * 3 + y) % 7), mix(50, 150)));
        }
    return scene;
}

}  // namespace velmora::testing

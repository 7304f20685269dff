#include "bench/matte/Composite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace velmora::matte {

namespace {

enum class Edge { Sharp, Soft, Hairy };

// The body: a wobbly disc centred low in the frame, so that it runs off the bottom edge.
struct Body {
    double centreX;
    double centreY;
    double radius;
    std::array<double, 3> phases;
    double sectorPhase;
    double softPhase;

    double outline(double angle) const {
        return radius * (1 + 0.08 * std::sin(3 * angle + phases[0]) + 0.05 * std::sin(5 * angle + phases[1]) +
                         0.03 * std::sin(9 * angle + phases[2]));
    }
    // Eight stretches of the outline, each of one kind.
    Edge edgeAt(double angle) const {
        constexpr std::array<Edge, 8> kinds{Edge::Sharp, Edge::Soft,  Edge::Hairy, Edge::Soft,
                                            Edge::Sharp, Edge::Hairy, Edge::Soft,  Edge::Hairy};
        const double turn = (angle + sectorPhase) / (2 * std::numbers::pi);
        const auto sector = static_cast<std::size_t>(std::floor(8 * (turn - std::floor(turn)))) % kinds.size();
        return kinds[sector];
    }
    double softness(double angle) const { return 3 + 9 * (0.5 + 0.5 * std::sin(7 * angle + softPhase)); }
};

constexpr double kBandHalfWidth = 10;
constexpr double kLongestHair = 20;

double smoothstep(double t) { return t * t * (3 - 2 * t); }

double bodyAlpha(const Body& body, double distance, double angle) {
    if (body.edgeAt(angle) == Edge::Soft)
        return smoothstep(std::clamp(0.5 - distance / body.softness(angle), 0.0, 1.0));
    return std::clamp(0.5 - distance, 0.0, 1.0);
}

// Paints a tapering strand of `width` pixels at its root and opacity `opacity` along the points.
void paintStrand(std::vector<float>& alpha, std::int32_t width, std::int32_t height,
                 const std::vector<std::array<double, 2>>& points, double rootWidth, double opacity) {
    double left = width, top = height, right = 0, bottom = 0;
    for (const auto& [x, y] : points) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    const auto x0 = std::max<std::int32_t>(0, static_cast<std::int32_t>(left - rootWidth - 2));
    const auto x1 = std::min<std::int32_t>(width - 1, static_cast<std::int32_t>(right + rootWidth + 2));
    const auto y0 = std::max<std::int32_t>(0, static_cast<std::int32_t>(top - rootWidth - 2));
    const auto y1 = std::min<std::int32_t>(height - 1, static_cast<std::int32_t>(bottom + rootWidth + 2));
    const double segments = static_cast<double>(points.size() - 1);
    for (std::int32_t y = y0; y <= y1; ++y)
        for (std::int32_t x = x0; x <= x1; ++x) {
            double coverage = 0;
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                const double ax = points[i][0], ay = points[i][1];
                const double dx = points[i + 1][0] - ax, dy = points[i + 1][1] - ay;
                const double t =
                    std::clamp(((x + 0.5 - ax) * dx + (y + 0.5 - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
                const double distance = std::hypot(x + 0.5 - ax - t * dx, y + 0.5 - ay - t * dy);
                const double along = (static_cast<double>(i) + t) / segments;
                const double strandWidth = rootWidth * (1 - 0.7 * along);
                coverage = std::max(
                    coverage, std::clamp(strandWidth / 2 + 0.5 - distance, 0.0, 1.0) * std::min(1.0, strandWidth));
            }
            float& a =
                alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
            a = static_cast<float>(1 - (1 - a) * (1 - std::min(1.0, coverage) * opacity));
        }
}

// A strand from the outline at `angle`, leaving it at an angle to the normal and bending.
std::vector<std::array<double, 2>> strandPoints(const Body& body, double angle, double length, double lean,
                                                double bend) {
    const double start = body.outline(angle) - 2;
    double x = body.centreX + start * std::cos(angle);
    double y = body.centreY + start * std::sin(angle);
    double direction = angle + lean;
    std::vector<std::array<double, 2>> points{{x, y}};
    constexpr int kSteps = 6;
    for (int step = 0; step < kSteps; ++step) {
        x += length / kSteps * std::cos(direction);
        y += length / kSteps * std::sin(direction);
        direction += bend / kSteps;
        points.push_back({x, y});
    }
    return points;
}

std::vector<std::uint8_t> dilated(const std::vector<std::uint8_t>& set, std::int32_t width, std::int32_t height,
                                  int radius) {
    std::vector<std::uint8_t> across(set.size(), 0), result(set.size(), 0);
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            for (std::int32_t d = -radius; d <= radius && !across[static_cast<std::size_t>(y) * width + x]; ++d)
                if (x + d >= 0 && x + d < width && set[static_cast<std::size_t>(y) * width + x + d])
                    across[static_cast<std::size_t>(y) * width + x] = 1;
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            for (std::int32_t d = -radius; d <= radius && !result[static_cast<std::size_t>(y) * width + x]; ++d)
                if (y + d >= 0 && y + d < height && across[static_cast<std::size_t>(y + d) * width + x])
                    result[static_cast<std::size_t>(y) * width + x] = 1;
    return result;
}

}  // namespace

QImage coveringPhoto(const std::string& path, std::int32_t width, std::int32_t height) {
    const QImage read(QString::fromStdString(path));
    if (read.isNull())
        return {};
    const QImage scaled = read.convertToFormat(QImage::Format_RGB888)
                              .scaled(width, height, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return scaled.copy((scaled.width() - width) / 2, (scaled.height() - height) / 2, width, height);
}

Composite makeComposite(const QImage& foreground, const QImage& background, std::uint32_t seed) {
    Composite made;
    made.width = foreground.width();
    made.height = foreground.height();
    const std::int32_t width = made.width;
    const std::int32_t height = made.height;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double turn = 2 * std::numbers::pi;
    const Body body{width / 2.0,         0.70 * height,
                    0.42 * height,       {turn * unit(random), turn * unit(random), turn * unit(random)},
                    turn * unit(random), turn * unit(random)};
    made.alpha.assign(pixels, 0.0f);
    std::vector<double> distance(pixels), angle(pixels);
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            const double dx = x + 0.5 - body.centreX, dy = y + 0.5 - body.centreY;
            angle[i] = std::atan2(dy, dx);
            distance[i] = std::hypot(dx, dy) - body.outline(angle[i]);
            made.alpha[i] = static_cast<float>(bodyAlpha(body, distance[i], angle[i]));
        }
    // Fur every 1.5 pixels of the hairy stretches' outline, and a few whiskers elsewhere.
    const double circumference = turn * body.radius;
    const int strands = static_cast<int>(circumference / 1.5);
    for (int s = 0; s < strands; ++s) {
        const double a = turn * s / strands - std::numbers::pi;
        const double length = 5 + (kLongestHair - 5) * unit(random);
        const double lean = 0.6 * (unit(random) - 0.5), bend = 0.8 * (unit(random) - 0.5);
        const double rootWidth = 1 + unit(random), opacity = 0.6 + 0.4 * unit(random);
        if (body.edgeAt(a) == Edge::Hairy)
            paintStrand(made.alpha, width, height, strandPoints(body, a, length, lean, bend), rootWidth, opacity);
    }
    for (int whisker = 0; whisker < 8; ++whisker) {
        const double a = turn * unit(random) - std::numbers::pi;
        const double length = 40 + 30 * unit(random);
        const double lean = 0.8 * (unit(random) - 0.5), bend = 0.3 * (unit(random) - 0.5);
        if (body.edgeAt(a) != Edge::Hairy)
            paintStrand(made.alpha, width, height, strandPoints(body, a, length, lean, bend), 1.2, 0.8);
    }
    made.rgb.resize(pixels * 3);
    std::vector<std::uint8_t> partial(pixels, 0);
    for (std::int32_t y = 0; y < height; ++y) {
        const std::uint8_t* f = foreground.constScanLine(y);
        const std::uint8_t* b = background.constScanLine(y);
        for (std::int32_t x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            const double a = made.alpha[i];
            for (std::size_t c = 0; c < 3; ++c)
                made.rgb[3 * i + c] = static_cast<std::uint8_t>(std::lround(a * f[3 * x + c] + (1 - a) * b[3 * x + c]));
            partial[i] = a > 0 && a < 1;
        }
    }
    const std::vector<std::uint8_t> nearPartial = dilated(partial, width, height, 4);
    made.marks.assign(pixels, 0);
    for (std::size_t i = 0; i < pixels; ++i) {
        const Edge edge = body.edgeAt(angle[i]);
        const double outside = kBandHalfWidth + (edge == Edge::Hairy  ? kLongestHair
                                                 : edge == Edge::Soft ? body.softness(angle[i]) / 2
                                                                      : 0);
        const double inside = kBandHalfWidth + (edge == Edge::Soft ? body.softness(angle[i]) / 2 : 0);
        if (nearPartial[i] || (distance[i] <= outside && distance[i] >= -inside))
            made.marks[i] = 1;
        else if (distance[i] < 0)
            made.marks[i] = 2;
    }
    return made;
}

Composite tiled(const Composite& composite, std::int32_t width, std::int32_t height) {
    Composite made;
    made.width = width;
    made.height = height;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    made.rgb.resize(pixels * 3);
    made.alpha.resize(pixels);
    made.marks.resize(pixels);
    const auto source = [](std::int32_t at, std::int32_t size) {
        const std::int32_t copy = at / size, within = at % size;
        return copy % 2 == 0 ? within : size - 1 - within;
    };
    for (std::int32_t y = 0; y < height; ++y) {
        const std::int32_t sy = source(y, composite.height);
        for (std::int32_t x = 0; x < width; ++x) {
            const std::size_t from = static_cast<std::size_t>(sy) * composite.width + source(x, composite.width);
            const std::size_t to = static_cast<std::size_t>(y) * width + x;
            std::copy_n(composite.rgb.begin() + static_cast<std::ptrdiff_t>(3 * from), 3,
                        made.rgb.begin() + static_cast<std::ptrdiff_t>(3 * to));
            made.alpha[to] = composite.alpha[from];
            made.marks[to] = composite.marks[from];
        }
    }
    return made;
}

}  // namespace velmora::matte

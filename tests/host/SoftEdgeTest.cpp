// The soft edge against a slow, literal guided filter, and the properties hosts rely on: the mask
// is kept away from its outline and on a flat image, and threads do not change the result.

#include "host/SoftEdge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace velmora::host {
namespace {

struct Picture {
    std::int32_t width;
    std::int32_t height;
    int pixelBytes;
    std::vector<std::uint8_t> pixels;
    std::vector<std::uint8_t> mask;

    SoftEdgePixels view() const {
        return {pixels.data(), width, height, static_cast<std::size_t>(width) * static_cast<std::size_t>(pixelBytes),
                pixelBytes};
    }
    std::size_t at(std::int32_t x, std::int32_t y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

// An orange disc softened over `ramp` pixels on a noisy blue-grey ground, running off the right
// edge; the mask is the disc cut at half its alpha, with specks of noise of its own unless `clean`.
Picture discPicture(std::int32_t width, std::int32_t height, int pixelBytes, double ramp, unsigned seed,
                    bool clean = false) {
    Picture picture{width, height, pixelBytes, {}, {}};
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-12, 12);
    const double cx = 0.75 * width, cy = 0.5 * height, radius = 0.35 * height;
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x) {
            const double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy) - radius;
            const double alpha = std::clamp(0.5 - distance / ramp, 0.0, 1.0);
            const std::array<double, 3> object{230, 140, 50}, ground{70, 110, 150};
            for (std::size_t c = 0; c < 3; ++c)
                picture.pixels.push_back(static_cast<std::uint8_t>(
                    std::clamp(alpha * object[c] + (1 - alpha) * ground[c] + noise(random), 0.0, 255.0)));
            if (pixelBytes == 4)
                picture.pixels.push_back(static_cast<std::uint8_t>(random()));
            const bool speck = random() % 97 == 0 && !clean;
            picture.mask.push_back(alpha >= 0.5 || speck ? 255 : 0);
        }
    return picture;
}

// The guided filter as written down: every window's least-squares line of the mask over the
// colours from direct sums, its confidence, and the average over the windows holding a pixel.
std::vector<double> literalMatte(const Picture& picture, int radius, const std::uint8_t* band) {
    constexpr double kEpsilon = 0.25, kGain = 10.0, kLeakage = 0.1;
    const int r = std::max(1, radius / 2);
    const auto colour = [&](std::int32_t x, std::int32_t y, int c) {
        return static_cast<double>(picture.pixels[picture.at(x, y) * static_cast<std::size_t>(picture.pixelBytes) +
                                                  static_cast<std::size_t>(c)]);
    };
    const auto mask = [&](std::int32_t x, std::int32_t y) { return picture.mask[picture.at(x, y)] != 0 ? 1.0 : 0.0; };
    struct Line {
        std::array<double, 3> slope{};
        double offset = 0;
        double confidence = 0;
    };
    std::vector<Line> lines(picture.mask.size());
    for (std::int32_t ky = 0; ky < picture.height; ++ky)
        for (std::int32_t kx = 0; kx < picture.width; ++kx) {
            double n = 0, p = 0;
            std::array<double, 3> mean{}, masked{};
            std::array<std::array<double, 3>, 3> products{};
            for (std::int32_t y = std::max(ky - r, 0); y <= std::min(ky + r, picture.height - 1); ++y)
                for (std::int32_t x = std::max(kx - r, 0); x <= std::min(kx + r, picture.width - 1); ++x) {
                    n += 1;
                    p += mask(x, y);
                    for (int c = 0; c < 3; ++c) {
                        mean[c] += colour(x, y, c);
                        masked[c] += colour(x, y, c) * mask(x, y);
                        for (int d = 0; d < 3; ++d)
                            products[c][d] += colour(x, y, c) * colour(x, y, d);
                    }
                }
            p /= n;
            std::array<std::array<double, 3>, 3> m{};
            std::array<double, 3> covariance{};
            for (int c = 0; c < 3; ++c) {
                mean[c] /= n;
                covariance[c] = masked[c] / n - mean[c] * p;
            }
            for (int c = 0; c < 3; ++c)
                for (int d = 0; d < 3; ++d)
                    m[c][d] = products[c][d] / n - mean[c] * mean[d] + (c == d ? kEpsilon : 0);
            if (p == 0 || p == 1)
                continue;
            // Cramer's rule.
            const auto determinant = [](const std::array<std::array<double, 3>, 3>& a) {
                return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                       a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                       a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
            };
            Line& line = lines[picture.at(kx, ky)];
            double explained = 0;
            for (int c = 0; c < 3; ++c) {
                std::array<std::array<double, 3>, 3> replaced = m;
                for (int row = 0; row < 3; ++row)
                    replaced[row][c] = covariance[row];
                line.slope[c] = determinant(replaced) / determinant(m);
                explained += line.slope[c] * covariance[c];
            }
            line.confidence = std::clamp(kGain * explained / (p * (1 - p)), 0.0, 1.0);
            line.offset = p - line.slope[0] * mean[0] - line.slope[1] * mean[1] - line.slope[2] * mean[2];
        }
    std::vector<double> alpha(picture.mask.size());
    for (std::int32_t y = 0; y < picture.height; ++y)
        for (std::int32_t x = 0; x < picture.width; ++x) {
            double object = 0, all = 0;
            for (std::int32_t by = std::max(y - radius, 0); by <= std::min(y + radius, picture.height - 1); ++by)
                for (std::int32_t bx = std::max(x - radius, 0); bx <= std::min(x + radius, picture.width - 1); ++bx) {
                    object += mask(bx, by);
                    all += 1;
                }
            const std::size_t i = picture.at(x, y);
            alpha[i] = mask(x, y);
            if (object == 0 || object == all || (band && band[i] == 0))
                continue;
            double sum = 0, n = 0;
            for (std::int32_t ky = std::max(y - r, 0); ky <= std::min(y + r, picture.height - 1); ++ky)
                for (std::int32_t kx = std::max(x - r, 0); kx <= std::min(x + r, picture.width - 1); ++kx) {
                    const Line& line = lines[picture.at(kx, ky)];
                    const double fitted = line.slope[0] * colour(x, y, 0) + line.slope[1] * colour(x, y, 1) +
                                          line.slope[2] * colour(x, y, 2) + line.offset;
                    sum += line.confidence * fitted + (1 - line.confidence) * mask(x, y);
                    n += 1;
                }
            alpha[i] = std::clamp((sum / n - kLeakage) / (1 - 2 * kLeakage), 0.0, 1.0);
        }
    return alpha;
}

struct Case {
    std::int32_t width;
    std::int32_t height;
    int pixelBytes;
    double ramp;
    int radius;
    bool painted;
};

class SoftEdgeLiteralTest : public ::testing::TestWithParam<Case> {};

// Sizes that cut the tiles at odd places; radii from the least to one whose windows reach over
// whole tiles and past the image's edges.
INSTANTIATE_TEST_SUITE_P(Cases, SoftEdgeLiteralTest,
                         ::testing::Values(Case{97, 70, 3, 1, 1, false}, Case{97, 70, 4, 6, 6, false},
                                           Case{130, 67, 3, 10, 24, false}, Case{130, 67, 3, 3, 7, true},
                                           Case{40, 150, 4, 12, 64, false}));

TEST_P(SoftEdgeLiteralTest, MatchesTheLiteralFilterWithinOneLevel) {
    const Case c = GetParam();
    const Picture picture = discPicture(c.width, c.height, c.pixelBytes, c.ramp, 5);
    // A painted band that leaves out the upper half.
    std::vector<std::uint8_t> band(picture.mask.size(), 0);
    std::fill(band.begin() + static_cast<std::ptrdiff_t>(band.size() / 2), band.end(), 1);
    const std::uint8_t* painted = c.painted ? band.data() : nullptr;
    const std::vector<std::uint8_t> matte = softEdgeMatte(picture.view(), picture.mask, c.radius, painted, 1);
    const std::vector<double> literal = literalMatte(picture, c.radius, painted);
    ASSERT_EQ(matte.size(), literal.size());
    int soft = 0;
    for (std::size_t i = 0; i < matte.size(); ++i) {
        ASSERT_NEAR(matte[i], 255 * literal[i], 1.0)
            << "pixel " << i % static_cast<std::size_t>(c.width) << "," << i / static_cast<std::size_t>(c.width);
        soft += matte[i] != 0 && matte[i] != 255;
    }
    EXPECT_GT(soft, 0) << "the filter softened nothing";
}

TEST(SoftEdgeTest, KeepsTheMaskExactlyFarFromItsOutlineAndOutsideThePaintedBand) {
    const Picture picture = discPicture(300, 200, 3, 8, 3);
    std::vector<std::uint8_t> band(picture.mask.size(), 0);
    for (std::int32_t y = 0; y < picture.height; ++y)
        for (std::int32_t x = 0; x < picture.width / 2; ++x)
            band[picture.at(x, y)] = 1;
    for (const int radius : {1, 5, 24, 64}) {
        for (const std::uint8_t* painted :
             {static_cast<const std::uint8_t*>(nullptr), static_cast<const std::uint8_t*>(band.data())}) {
            const std::vector<std::uint8_t> matte = softEdgeMatte(picture.view(), picture.mask, radius, painted);
            for (std::int32_t y = 0; y < picture.height; ++y)
                for (std::int32_t x = 0; x < picture.width; ++x) {
                    bool mixed = false;
                    for (std::int32_t dy = -radius; dy <= radius && !mixed; ++dy)
                        for (std::int32_t dx = -radius; dx <= radius && !mixed; ++dx) {
                            const std::int32_t nx = std::clamp(x + dx, 0, picture.width - 1),
                                               ny = std::clamp(y + dy, 0, picture.height - 1);
                            mixed = picture.mask[picture.at(nx, ny)] != picture.mask[picture.at(x, y)];
                        }
                    if (!mixed || (painted && band[picture.at(x, y)] == 0)) {
                        ASSERT_EQ(matte[picture.at(x, y)], picture.mask[picture.at(x, y)])
                            << "radius " << radius << " at " << x << "," << y;
                    }
                }
        }
    }
}

TEST(SoftEdgeTest, AFlatImageGivesTheMaskBack) {
    for (const int pixelBytes : {3, 4}) {
        Picture picture = discPicture(200, 150, pixelBytes, 1, 9);
        std::fill(picture.pixels.begin(), picture.pixels.end(), std::uint8_t{93});
        for (const int radius : {1, 24, 64})
            EXPECT_EQ(softEdgeMatte(picture.view(), picture.mask, radius), picture.mask) << pixelBytes << " " << radius;
    }
}

TEST(SoftEdgeTest, TheResultDoesNotDependOnTheThreadCount) {
    // Large enough for many tiles along a long, ragged outline.
    const Picture picture = discPicture(900, 700, 3, 6, 11);
    const std::vector<std::uint8_t> one = softEdgeMatte(picture.view(), picture.mask, 24, nullptr, 1);
    for (const unsigned threads : {2u, 3u, 8u, 0u})
        EXPECT_EQ(softEdgeMatte(picture.view(), picture.mask, 24, nullptr, threads), one) << threads;
}

TEST(SoftEdgeTest, TheFilteredAreasOutermostPixelsTakeTheLabelOfTheirNeighbourInside) {
    // An object over the lower half, flat so that the matte is the mask it is given; the filter's
    // mask is background on the area's outermost pixels.
    // Top, left, bottom, right: the whole document, a rectangle inside, one too thin to have an inside.
    for (const pluginapi::Rect16& area :
         {pluginapi::Rect16{0, 0, 40, 50}, pluginapi::Rect16{5, 7, 30, 44}, pluginapi::Rect16{10, 10, 12, 30}}) {
        DocumentImage document;
        document.width = 50;
        document.height = 40;
        document.pixels.assign(50 * 40 * 3, 120);
        std::vector<std::uint8_t> mask(50 * 40, 0);
        for (std::int32_t y = area.top + 1; y < area.bottom - 1; ++y)
            for (std::int32_t x = area.left + 1; x < area.right - 1; ++x)
                mask[static_cast<std::size_t>(y * 50 + x)] = y >= 20 ? 255 : 0;
        const std::vector<std::uint8_t> matte = softEdgeMatte(document, mask, area);
        const bool thin = area.bottom - area.top < 3;
        for (std::int32_t y = 0; y < 40; ++y)
            for (std::int32_t x = 0; x < 50; ++x) {
                const bool inside = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
                const std::uint8_t expected =
                    inside && !thin && y >= 20 ? 255 : mask[static_cast<std::size_t>(y * 50 + x)];
                ASSERT_EQ(matte[static_cast<std::size_t>(y * 50 + x)], expected) << x << "," << y;
            }
    }
}

TEST(SoftEdgeTest, RecoversASoftEdgeTheMaskCutsHard) {
    const Picture picture = discPicture(400, 300, 3, 10, 4, true);
    const std::vector<std::uint8_t> matte = softEdgeMatte(picture.view(), picture.mask, kDefaultSoftEdgeRadius);
    const double cx = 0.75 * picture.width, cy = 0.5 * picture.height, radius = 0.35 * picture.height;
    double maskError = 0, matteError = 0;
    for (std::int32_t y = 0; y < picture.height; ++y)
        for (std::int32_t x = 0; x < picture.width; ++x) {
            const double truth = std::clamp(0.5 - (std::hypot(x + 0.5 - cx, y + 0.5 - cy) - radius) / 10, 0.0, 1.0);
            maskError += std::abs(picture.mask[picture.at(x, y)] / 255.0 - truth);
            matteError += std::abs(matte[picture.at(x, y)] / 255.0 - truth);
        }
    EXPECT_LT(matteError, 0.5 * maskError);
}

}  // namespace
}  // namespace velmora::host

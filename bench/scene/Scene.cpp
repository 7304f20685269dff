#include "bench/scene/Scene.h"

#include "bench/scene/SceneMarks.h"
#include "bench/scene/SceneNoise.h"
#include "bench/scene/SceneOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora::scene {

namespace {

using detail::Outline;
using detail::Random;
using detail::ValueNoise;

struct Colour {
    double red, green, blue;
};

Colour randomColour(Random& random, Colour low, Colour high) {
    return {random.uniform(low.red, high.red), random.uniform(low.green, high.green),
            random.uniform(low.blue, high.blue)};
}

Colour mix(Colour a, Colour b, double t) {
    return {a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t, a.blue + (b.blue - a.blue) * t};
}

double smoothstep(double low, double high, double x) {
    const double t = std::clamp((x - low) / (high - low), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// A triangle wave of period 1 in [0, 1]: stripes without a trigonometric call per pixel.
double triangle(double x) {
    const double f = x - std::floor(x);
    return f < 0.5 ? 2.0 * f : 2.0 - 2.0 * f;
}

std::uint8_t toByte(double value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5, 0.0, 255.0)); }

// Everything drawn from the seed, so that the pixel loop only evaluates.
struct Layout {
    double size;  // the shorter side: the scene scales with it
    Colour backgroundNear, backgroundFar, backgroundTint;
    double gradientX, gradientY, gradientSpan;
    Colour objectLight, objectDark;
    double stripeX, stripeY, stripePeriod;
    double lightX, lightY;
    double shadowX, shadowY, shadowBlur, shadowDepth;
    double edgeSoftness;
};

Layout drawLayout(std::int32_t width, std::int32_t height, Random& random) {
    Layout layout{};
    layout.size = std::max(1.0, static_cast<double>(std::min(width, height)));
    const double turn = 2.0 * std::numbers::pi;
    layout.backgroundNear = randomColour(random, {70, 100, 120}, {130, 160, 190});
    layout.backgroundFar = randomColour(random, {25, 50, 35}, {70, 100, 80});
    layout.backgroundTint = randomColour(random, {110, 90, 60}, {160, 130, 100});
    const double gradientAngle = random.uniform(0.0, turn);
    layout.gradientX = std::cos(gradientAngle);
    layout.gradientY = std::sin(gradientAngle);
    layout.gradientSpan = 0.7 * std::hypot(static_cast<double>(width), static_cast<double>(height));
    layout.objectLight = randomColour(random, {185, 120, 50}, {235, 170, 100});
    layout.objectDark = randomColour(random, {95, 45, 20}, {140, 85, 50});
    const double stripeAngle = random.uniform(0.0, turn);
    layout.stripeX = std::cos(stripeAngle);
    layout.stripeY = std::sin(stripeAngle);
    layout.stripePeriod = layout.size / random.uniform(18.0, 30.0);
    const double lightAngle = random.uniform(0.0, turn);
    layout.lightX = std::cos(lightAngle);
    layout.lightY = std::sin(lightAngle);
    // The shadow falls away from the light.
    layout.shadowX = -layout.lightX * 0.045 * layout.size;
    layout.shadowY = -layout.lightY * 0.045 * layout.size;
    layout.shadowBlur = 0.035 * layout.size;
    layout.shadowDepth = random.uniform(0.35, 0.5);
    layout.edgeSoftness = std::max(0.75, layout.size / 700.0);
    return layout;
}

}  // namespace

Scene makeScene(std::int32_t width, std::int32_t height, std::uint32_t seed, const SceneOptions& options) {
    Scene scene;
    if (width < 1 || height < 1)
        return scene;
    scene.width = width;
    scene.height = height;
    const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    scene.rgb.resize(pixels * 3);
    scene.truth.resize(pixels);

    Random random(0x5CE4E000ull ^ (static_cast<std::uint64_t>(seed) << 20) ^ seed);
    const Layout layout = drawLayout(width, height, random);
    const double size = layout.size;
    const Outline outline(width * 0.5 + random.uniform(-0.04, 0.04) * size,
                          height * 0.5 + random.uniform(-0.04, 0.04) * size, 0.28 * size, random);

    std::uint32_t noiseSeed = static_cast<std::uint32_t>(random.next());
    auto nextSeed = [&noiseSeed] { return noiseSeed += 0x68E31DA4u; };
    // Background: broad blotches down to fine grain, and a slow change of hue.
    ValueNoise backgroundOctaves[] = {
        ValueNoise(width, height, size / 3.0, nextSeed()),  ValueNoise(width, height, size / 9.0, nextSeed()),
        ValueNoise(width, height, size / 27.0, nextSeed()), ValueNoise(width, height, 5.0, nextSeed()),
        ValueNoise(width, height, 2.0, nextSeed()),
    };
    const float backgroundAmplitudes[] = {0.5f, 0.25f, 0.14f, 0.1f, 0.06f};
    ValueNoise hueNoise(width, height, size / 4.0, nextSeed());
    // Object: its own texture and a warp that bends its stripes.
    ValueNoise objectOctaves[] = {
        ValueNoise(width, height, size / 12.0, nextSeed()),
        ValueNoise(width, height, size / 40.0, nextSeed()),
        ValueNoise(width, height, 3.0, nextSeed()),
    };
    const float objectAmplitudes[] = {0.5f, 0.3f, 0.2f};
    ValueNoise warpNoise(width, height, size / 10.0, nextSeed());
    const std::uint32_t grainSeed = nextSeed();

    // Columns and rows that the object (with its soft edge) can reach.
    const double reach = outline.maxRadius() + 2.0 * layout.edgeSoftness + 2.0;
    const auto objectLeft = static_cast<std::int32_t>(std::clamp(outline.centreX() - reach, 0.0, double(width)));
    const auto objectRight = static_cast<std::int32_t>(std::clamp(outline.centreX() + reach, 0.0, double(width)));
    const auto objectTop = static_cast<std::int32_t>(std::clamp(outline.centreY() - reach, 0.0, double(height)));
    const auto objectBottom = static_cast<std::int32_t>(std::clamp(outline.centreY() + reach, 0.0, double(height)));

    std::vector<float> backgroundTexture(static_cast<std::size_t>(width));
    std::vector<float> hue(static_cast<std::size_t>(width));
    std::vector<float> objectTexture(static_cast<std::size_t>(width));
    std::vector<float> warp(static_cast<std::size_t>(width));
    const double halfWidth = width * 0.5;
    const double halfHeight = height * 0.5;
    const double vignetteScale = 1.0 / (halfWidth * halfWidth + halfHeight * halfHeight);
    const double centreX = outline.centreX();
    const double centreY = outline.centreY();
    const double baseRadius = 0.28 * size;

    for (std::int32_t y = 0; y < height; ++y) {
        std::fill(backgroundTexture.begin(), backgroundTexture.end(), 0.0f);
        std::fill(hue.begin(), hue.end(), 0.0f);
        for (std::size_t k = 0; k < std::size(backgroundOctaves); ++k)
            backgroundOctaves[k].addRow(y, backgroundAmplitudes[k], 0, width, backgroundTexture.data());
        hueNoise.addRow(y, 1.0f, 0, width, hue.data());
        const bool objectRow = y >= objectTop && y < objectBottom;
        if (objectRow) {
            std::fill(objectTexture.begin() + objectLeft, objectTexture.begin() + objectRight, 0.0f);
            std::fill(warp.begin() + objectLeft, warp.begin() + objectRight, 0.0f);
            for (std::size_t k = 0; k < std::size(objectOctaves); ++k)
                objectOctaves[k].addRow(y, objectAmplitudes[k], objectLeft, objectRight, objectTexture.data());
            warpNoise.addRow(y, 1.0f, objectLeft, objectRight, warp.data());
        }

        const double py = y + 0.5;
        std::uint8_t* rgb = scene.rgb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3;
        std::uint8_t* truth = scene.truth.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (std::int32_t x = 0; x < width; ++x, rgb += 3) {
            const auto column = static_cast<std::size_t>(x);
            const double px = x + 0.5;

            // Background: gradient, blotches, hue drift, vignette, shadow.
            const double along =
                ((px - halfWidth) * layout.gradientX + (py - halfHeight) * layout.gradientY) / layout.gradientSpan;
            Colour colour = mix(layout.backgroundNear, layout.backgroundFar, std::clamp(0.5 + along, 0.0, 1.0));
            colour = mix(colour, layout.backgroundTint, std::clamp(0.5 * hue[column] + 0.25, 0.0, 0.6));
            double light = 1.0 + 0.22 * backgroundTexture[column];
            light *= 1.0 - 0.3 * ((px - halfWidth) * (px - halfWidth) + (py - halfHeight) * (py - halfHeight)) *
                               vignetteScale;
            const double shadowDistance =
                outline.signedDistance(px - layout.shadowX, py - layout.shadowY, layout.shadowBlur);
            light *= 1.0 - layout.shadowDepth * smoothstep(-layout.shadowBlur, layout.shadowBlur, shadowDistance);
            colour = {colour.red * light, colour.green * light, colour.blue * light};

            // Object: bent stripes over its texture, shaded towards the light, blended by a soft edge.
            if (objectRow && x >= objectLeft && x < objectRight) {
                const double distance = outline.signedDistance(px, py, 2.0 * layout.edgeSoftness);
                truth[x] = distance > 0.0 ? 1 : 0;
                const double alpha = smoothstep(-layout.edgeSoftness, layout.edgeSoftness, distance);
                if (alpha > 0.0) {
                    const double across = (px * layout.stripeX + py * layout.stripeY) / layout.stripePeriod;
                    const double stripe = triangle(across + 1.5 * warp[column]);
                    Colour object = mix(layout.objectDark, layout.objectLight,
                                        std::clamp(0.35 + 0.4 * stripe + 0.35 * objectTexture[column], 0.0, 1.0));
                    const double facing =
                        ((px - centreX) * layout.lightX + (py - centreY) * layout.lightY) / baseRadius;
                    const double shade = std::clamp(1.0 + 0.3 * facing, 0.55, 1.35);
                    object = {object.red * shade, object.green * shade, object.blue * shade};
                    colour = mix(colour, object, alpha);
                }
            }

            // Sensor grain: a little of its own in every channel, more shared.
            const std::uint32_t grain =
                detail::hashPoint(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), grainSeed);
            const double shared = (static_cast<double>(grain >> 24) - 127.5) * (5.0 / 127.5);
            auto channelGrain = [grain](int shift) {
                return (static_cast<double>((grain >> shift) & 0xFFu) - 127.5) * (3.0 / 127.5);
            };
            rgb[0] = toByte(colour.red + shared + channelGrain(0));
            rgb[1] = toByte(colour.green + shared + channelGrain(8));
            rgb[2] = toByte(colour.blue + shared + channelGrain(16));
        }
    }

    detail::paintMarks(scene, options.highlightRadius);
    return scene;
}

}  // namespace velmora::scene

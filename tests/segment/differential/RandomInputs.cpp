#include "RandomInputs.h"

#include "image/PixelLayout.h"
#include "segment/Marks.h"
#include "segment/Segmenter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velmora::differential {

namespace {

struct Colour {
    std::uint8_t b, g, r;
};

std::uint8_t clampByte(double value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0)); }

}  // namespace

std::size_t cellIndex(std::int32_t width, std::int32_t row, std::int32_t column) {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column);
}

std::vector<std::uint8_t> makePixels(Random& random, std::int32_t width, std::int32_t height, Palette palette) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    auto put = [&](std::int32_t x, std::int32_t y, Colour colour) {
        std::uint8_t* pixel = &pixels[cellIndex(width, y, x) * 3];
        pixel[0] = colour.b;
        pixel[1] = colour.g;
        pixel[2] = colour.r;
    };
    auto randomColour = [&] {
        if (palette == Palette::Extremes)
            return Colour{static_cast<std::uint8_t>(random.chance(50) ? 255 : 0),
                          static_cast<std::uint8_t>(random.chance(50) ? 255 : 0),
                          static_cast<std::uint8_t>(random.chance(50) ? 255 : 0)};
        return Colour{random.byte(), random.byte(), random.byte()};
    };
    switch (palette) {
    case Palette::FewColours:
    case Palette::Extremes: {
        // A handful of colours in discs over a background: many exact ties between neighbours.
        std::vector<Colour> colours(static_cast<std::size_t>(random.between(1, 4)));
        for (Colour& colour : colours)
            colour = randomColour();
        if (palette == Palette::Extremes && random.chance(50))
            colours = {Colour{0, 0, 0}, Colour{255, 255, 255}};
        auto anyColour = [&] {
            return colours[static_cast<std::size_t>(random.between(0, static_cast<std::int32_t>(colours.size()) - 1))];
        };
        const Colour background = anyColour();
        for (std::int32_t y = 0; y < height; ++y)
            for (std::int32_t x = 0; x < width; ++x)
                put(x, y, background);
        for (std::int32_t disc = random.between(0, 8); disc > 0; --disc) {
            const std::int32_t cx = random.between(0, width - 1);
            const std::int32_t cy = random.between(0, height - 1);
            const std::int32_t radius = random.between(0, std::max(width, height) / 2);
            const Colour colour = anyColour();
            for (std::int32_t y = 0; y < height; ++y)
                for (std::int32_t x = 0; x < width; ++x)
                    if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius)
                        put(x, y, colour);
        }
        if (random.chance(30))  // salt: isolated pixels of a palette colour
            for (std::int32_t n = random.between(1, width * height / 4 + 1); n > 0; --n)
                put(random.between(0, width - 1), random.between(0, height - 1), anyColour());
        break;
    }
    case Palette::Gradient: {
        double base[3];
        double slopeX[3];
        double slopeY[3];
        for (int channel = 0; channel < 3; ++channel) {
            base[channel] = random.real(0.0, 255.0);
            slopeX[channel] = random.real(-8.0, 8.0);
            slopeY[channel] = random.real(-8.0, 8.0);
        }
        for (std::int32_t y = 0; y < height; ++y)
            for (std::int32_t x = 0; x < width; ++x)
                put(x, y,
                    Colour{clampByte(base[0] + slopeX[0] * x + slopeY[0] * y),
                           clampByte(base[1] + slopeX[1] * x + slopeY[1] * y),
                           clampByte(base[2] + slopeX[2] * x + slopeY[2] * y)});
        break;
    }
    case Palette::Noise: {
        // Full-range noise or small noise around one colour, where the attack factor stays near 1.
        const std::int32_t amplitude = random.chance(50) ? 255 : random.between(1, 40);
        const Colour centre = randomColour();
        auto jitter = [&](std::uint8_t value) {
            return clampByte(static_cast<double>(value) + random.between(-amplitude, amplitude));
        };
        for (std::int32_t y = 0; y < height; ++y)
            for (std::int32_t x = 0; x < width; ++x)
                put(x, y, Colour{jitter(centre.b), jitter(centre.g), jitter(centre.r)});
        break;
    }
    }
    return pixels;
}

void copyIn(Raster& raster, const std::vector<std::uint8_t>& packed, std::size_t bytesPerRow) {
    for (std::int32_t y = 0; y < raster.height; ++y)
        std::memcpy(raster.rows[y], &packed[static_cast<std::size_t>(y) * bytesPerRow], bytesPerRow);
}

std::vector<std::uint8_t> copyOut(const Raster& raster, std::size_t bytesPerRow) {
    std::vector<std::uint8_t> packed(bytesPerRow * static_cast<std::size_t>(raster.height));
    for (std::int32_t y = 0; y < raster.height; ++y)
        std::memcpy(&packed[static_cast<std::size_t>(y) * bytesPerRow], raster.rows[y], bytesPerRow);
    return packed;
}

std::unique_ptr<ColorImage> makeImage(std::int32_t width, std::int32_t height, std::int32_t format) {
    auto image = std::make_unique<ColorImage>();
    image->create(width, height, format, Depth8, RowOrderTopDown);
    return image;
}

namespace {

// Rings of highlight, filled through the real flood fill or painted as discs, sprinkled with noise,
// turned into seeds by the real derivation.
void drawMarks(Random& random, Raster& marks) {
    const std::int32_t width = marks.width;
    const std::int32_t height = marks.height;
    for (std::int32_t y = 0; y < height; ++y)
        std::memset(marks.rows[y], MarkNone, static_cast<std::size_t>(width));
    for (std::int32_t shape = random.between(1, 4); shape > 0; --shape) {
        const std::int32_t cx = random.between(-2, width + 1);
        const std::int32_t cy = random.between(-2, height + 1);
        const std::int32_t radius = random.between(0, std::max(width, height) / 2 + 1);
        const std::int32_t thickness = random.between(0, 3);
        const bool ring = random.chance(70);
        for (std::int32_t y = 0; y < height; ++y) {
            for (std::int32_t x = 0; x < width; ++x) {
                const std::int32_t d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                const std::int32_t inner = std::max(radius - thickness, 0);
                const std::int32_t outer = radius + thickness;
                if (ring && d2 >= inner * inner && d2 <= outer * outer)
                    marks.rows[y][x] = MarkHighlight;
                else if (!ring && d2 <= radius * radius)
                    marks.rows[y][x] = MarkFill;
            }
        }
        if (ring && random.chance(70))
            fillMarkRegion(marks, std::clamp(cy, 0, height - 1), std::clamp(cx, 0, width - 1));
    }
    if (random.chance(25))
        for (std::int32_t n = random.between(1, width * height / 8 + 1); n > 0; --n)
            marks.rows[random.between(0, height - 1)][random.between(0, width - 1)] =
                static_cast<std::uint8_t>(random.between(0, 2));
}

}  // namespace

SeedMap makeSeeds(Random& random, std::int32_t width, std::int32_t height, bool faint) {
    std::int32_t seedWidth = width;
    std::int32_t seedHeight = height;
    const std::int32_t kind = faint ? 99 : random.between(0, 99);
    if (kind >= 92 && kind < 99) {  // another size: clears the state and seeds nothing
        if (random.chance(50))
            seedWidth += random.chance(50) && seedWidth > 1 ? -1 : 1;
        else
            seedHeight += random.chance(50) && seedHeight > 1 ? -1 : 1;
    }
    SeedMap seeds{makeImage(seedWidth, seedHeight, FormatGray), {}};
    const auto rowBytes = static_cast<std::size_t>(seedWidth);
    if (kind < 60) {
        auto marks = makeImage(seedWidth, seedHeight, FormatGray);
        drawMarks(random, *marks);
        deriveSeeds(*marks, *seeds.raster);
        seeds.packed = copyOut(*seeds.raster, rowBytes);
    } else {
        // Raw bytes: the named values (sometimes fixed seeds only, so that nothing moves until a
        // brush queues cells), or anything at all.
        const bool anyByte = !faint && random.chance(30);
        const std::int32_t noneShare = faint ? random.between(20, 60) : random.between(0, 100);
        std::int32_t lowest = random.chance(40) ? SeedObject : SeedObjectEdge;
        std::int32_t highest = random.chance(30) ? SeedObject : SeedBackground;
        if (faint) {
            lowest = random.chance(50) ? SeedObject : SeedBackground;
            highest = random.chance(50) ? lowest : SeedBackground;
        }
        seeds.packed.resize(rowBytes * static_cast<std::size_t>(seedHeight));
        for (std::uint8_t& value : seeds.packed) {
            if (anyByte)
                value = random.byte();
            else if (random.chance(noneShare))
                value = SeedNone;
            else
                value = static_cast<std::uint8_t>(random.between(lowest, std::max(lowest, highest)));
        }
        copyIn(*seeds.raster, seeds.packed, rowBytes);
    }
    return seeds;
}

}  // namespace velmora::differential

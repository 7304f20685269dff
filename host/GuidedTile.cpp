#include "host/GuidedTile.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora::host {

namespace {

// The mask, three colours, their six products, and the colours where the mask is object.
constexpr int kImageChannels = 13;
constexpr int kMaskChannel = 0;
constexpr int kColourChannel = 1;
constexpr int kProductChannel = 4;
constexpr int kMaskedColourChannel = 10;
// A window's three colour slopes, its offset and its confidence, each weighted by the confidence.
constexpr int kCoefficientChannels = 5;
constexpr int kOffsetChannel = 3;
constexpr int kConfidenceChannel = 4;

// The guided filter's regulariser, in squared colour levels: it keeps the slopes of windows with
// little colour variance small. Chosen by measurement (docs/matting.md).
constexpr double kEpsilon = 0.25;
// A window whose line explains a tenth of the mask's variance is trusted fully; one whose colours
// explain nothing (a flat image) not at all.
constexpr double kConfidenceGain = 10.0;
// The filter leaks a little of the image's texture into pixels that are wholly object or wholly
// background: alpha within this of 0 or 1 becomes 0 or 1, and the rest is stretched between.
constexpr double kLeakage = 0.1;
// Fixed point of the coefficients: 2^24 resolves a slope to well under one level of alpha.
constexpr double kFixedOne = 16777216.0;

// The six distinct products of three colours, as index pairs.
constexpr std::array<std::array<int, 2>, 6> kProducts{{{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 2}}};

// The confidence-weighted coefficients of one window from its integer sums: the least-squares
// line of the mask over the colours (a slope per colour and an offset), regularised, and the
// share of the mask's variance that the line explains. A window of one label, or whose colours
// tell nothing about the mask, gets confidence 0: there the mask stays as it is.
std::array<std::int64_t, kCoefficientChannels> windowCoefficients(const std::array<std::int64_t, kImageChannels>& sums,
                                                                  std::int64_t count) {
    std::array<std::int64_t, kCoefficientChannels> coefficients{};
    const std::int64_t maskSum = sums[kMaskChannel];
    const std::int64_t maskVariance = count * maskSum - maskSum * maskSum;
    if (maskVariance == 0)
        return coefficients;
    // Each times count^2, exactly.
    std::array<std::int64_t, 3> covariance{};
    for (int c = 0; c < 3; ++c)
        covariance[c] = count * sums[kMaskedColourChannel + c] - sums[kColourChannel + c] * maskSum;
    if (covariance[0] == 0 && covariance[1] == 0 && covariance[2] == 0)
        return coefficients;
    const double squaredCount = static_cast<double>(count) * static_cast<double>(count);
    std::array<std::array<double, 3>, 3> m{};
    for (std::size_t i = 0; i < kProducts.size(); ++i) {
        const auto [c, d] = kProducts[i];
        const std::int64_t product =
            count * sums[kProductChannel + static_cast<int>(i)] - sums[kColourChannel + c] * sums[kColourChannel + d];
        m[c][d] = m[d][c] = static_cast<double>(product) / squaredCount;
    }
    for (int c = 0; c < 3; ++c)
        m[c][c] += kEpsilon;
    // The slopes solve m a = covariance / count^2, by the adjugate (m is symmetric).
    const double c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const double c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const double c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const double c11 = m[0][0] * m[2][2] - m[0][2] * m[2][0];
    const double c12 = m[0][2] * m[1][0] - m[0][0] * m[1][2];
    const double c22 = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    const double determinant = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
    const std::array<double, 3> rhs{static_cast<double>(covariance[0]) / squaredCount,
                                    static_cast<double>(covariance[1]) / squaredCount,
                                    static_cast<double>(covariance[2]) / squaredCount};
    const std::array<double, 3> slope{(c00 * rhs[0] + c01 * rhs[1] + c02 * rhs[2]) / determinant,
                                      (c01 * rhs[0] + c11 * rhs[1] + c12 * rhs[2]) / determinant,
                                      (c02 * rhs[0] + c12 * rhs[1] + c22 * rhs[2]) / determinant};
    const double explained = (slope[0] * rhs[0] + slope[1] * rhs[1] + slope[2] * rhs[2]) /
                             (static_cast<double>(maskVariance) / squaredCount);
    const double confidence = std::clamp(kConfidenceGain * explained, 0.0, 1.0);
    const double countValue = static_cast<double>(count);
    double offset = static_cast<double>(maskSum) / countValue;
    for (int c = 0; c < 3; ++c)
        offset -= slope[c] * (static_cast<double>(sums[kColourChannel + c]) / countValue);
    for (int c = 0; c < 3; ++c)
        coefficients[c] = std::llround(confidence * slope[c] * kFixedOne);
    coefficients[kOffsetChannel] = std::llround(confidence * offset * kFixedOne);
    coefficients[kConfidenceChannel] = std::llround(confidence * kFixedOne);
    return coefficients;
}

}  // namespace

GuidedTile::GuidedTile(const SoftEdgePixels& image, const std::uint8_t* mask, const std::uint8_t* band, int radius)
    : m_image(image), m_mask(mask), m_band(band), m_bandRadius(radius), m_windowRadius(std::max(1, radius / 2)) {}

std::int64_t GuidedTile::imageBox(int channel, std::int32_t left, std::int32_t top, std::int32_t right,
                                  std::int32_t bottom) const {
    const std::size_t stride = static_cast<std::size_t>(m_region.right - m_region.left + 1) * kImageChannels;
    const auto at = [&](std::int32_t x, std::int32_t y) {
        return m_imageSums[static_cast<std::size_t>(y - m_region.top) * stride +
                           static_cast<std::size_t>(x - m_region.left) * kImageChannels +
                           static_cast<std::size_t>(channel)];
    };
    return at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top);
}

std::int64_t GuidedTile::coefficientBox(int channel, std::int32_t left, std::int32_t top, std::int32_t right,
                                        std::int32_t bottom) const {
    const std::size_t stride = static_cast<std::size_t>(m_windows.right - m_windows.left + 1) * kCoefficientChannels;
    const auto at = [&](std::int32_t x, std::int32_t y) {
        return m_coefficientSums[static_cast<std::size_t>(y - m_windows.top) * stride +
                                 static_cast<std::size_t>(x - m_windows.left) * kCoefficientChannels +
                                 static_cast<std::size_t>(channel)];
    };
    return at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top);
}

void GuidedTile::sumImage(const gdi::Rect& region) {
    m_region = region;
    const std::int32_t width = region.right - region.left;
    const std::int32_t height = region.bottom - region.top;
    const std::size_t stride = static_cast<std::size_t>(width + 1) * kImageChannels;
    m_imageSums.assign(stride * static_cast<std::size_t>(height + 1), 0);
    for (std::int32_t y = 0; y < height; ++y) {
        const std::uint8_t* pixel =
            m_image.pixels + static_cast<std::size_t>(region.top + y) * m_image.rowBytes +
            static_cast<std::size_t>(region.left) * static_cast<std::size_t>(m_image.pixelBytes);
        const std::uint8_t* mask = m_mask +
                                   static_cast<std::size_t>(region.top + y) * static_cast<std::size_t>(m_image.width) +
                                   static_cast<std::size_t>(region.left);
        const std::int64_t* above = m_imageSums.data() + static_cast<std::size_t>(y) * stride;
        std::int64_t* row = m_imageSums.data() + static_cast<std::size_t>(y + 1) * stride;
        std::array<std::int64_t, kImageChannels> running{};
        for (std::int32_t x = 0; x < width; ++x, pixel += m_image.pixelBytes) {
            const std::int64_t p = mask[x] != 0 ? 1 : 0;
            const std::array<std::int64_t, 3> colour{pixel[0], pixel[1], pixel[2]};
            running[kMaskChannel] += p;
            for (int c = 0; c < 3; ++c) {
                running[kColourChannel + c] += colour[c];
                running[kMaskedColourChannel + c] += p * colour[c];
            }
            for (std::size_t i = 0; i < kProducts.size(); ++i)
                running[kProductChannel + i] += colour[kProducts[i][0]] * colour[kProducts[i][1]];
            const std::size_t at = static_cast<std::size_t>(x + 1) * kImageChannels;
            for (int channel = 0; channel < kImageChannels; ++channel)
                row[at + channel] = above[at + channel] + running[channel];
        }
    }
}

void GuidedTile::sumCoefficients(const gdi::Rect& windows) {
    m_windows = windows;
    const std::int32_t width = windows.right - windows.left;
    const std::int32_t height = windows.bottom - windows.top;
    const std::size_t stride = static_cast<std::size_t>(width + 1) * kCoefficientChannels;
    m_coefficientSums.assign(stride * static_cast<std::size_t>(height + 1), 0);
    const int r = m_windowRadius;
    for (std::int32_t y = 0; y < height; ++y) {
        const std::int32_t cy = windows.top + y;
        const std::int32_t top = std::max(cy - r, 0);
        const std::int32_t bottom = std::min(cy + r + 1, m_image.height);
        const std::int64_t* above = m_coefficientSums.data() + static_cast<std::size_t>(y) * stride;
        std::int64_t* row = m_coefficientSums.data() + static_cast<std::size_t>(y + 1) * stride;
        std::array<std::int64_t, kCoefficientChannels> running{};
        for (std::int32_t x = 0; x < width; ++x) {
            const std::int32_t cx = windows.left + x;
            const std::int32_t left = std::max(cx - r, 0);
            const std::int32_t right = std::min(cx + r + 1, m_image.width);
            std::array<std::int64_t, kImageChannels> sums{};
            sums[kMaskChannel] = imageBox(kMaskChannel, left, top, right, bottom);
            const std::int64_t count = std::int64_t{right - left} * (bottom - top);
            // A window of one label needs no more sums: it keeps the mask.
            if (sums[kMaskChannel] != 0 && sums[kMaskChannel] != count) {
                for (int channel = 1; channel < kImageChannels; ++channel)
                    sums[channel] = imageBox(channel, left, top, right, bottom);
                const std::array<std::int64_t, kCoefficientChannels> coefficients = windowCoefficients(sums, count);
                for (int channel = 0; channel < kCoefficientChannels; ++channel)
                    running[channel] += coefficients[channel];
            }
            const std::size_t at = static_cast<std::size_t>(x + 1) * kCoefficientChannels;
            for (int channel = 0; channel < kCoefficientChannels; ++channel)
                row[at + channel] = above[at + channel] + running[channel];
        }
    }
}

bool GuidedTile::inBand(std::int32_t x, std::int32_t y) const {
    const std::size_t index =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(m_image.width) + static_cast<std::size_t>(x);
    if (m_band && m_band[index] == 0)
        return false;
    const std::int32_t left = std::max(x - m_bandRadius, 0);
    const std::int32_t top = std::max(y - m_bandRadius, 0);
    const std::int32_t right = std::min(x + m_bandRadius + 1, m_image.width);
    const std::int32_t bottom = std::min(y + m_bandRadius + 1, m_image.height);
    const std::int64_t object = imageBox(kMaskChannel, left, top, right, bottom);
    return object != 0 && object != std::int64_t{right - left} * (bottom - top);
}

void GuidedTile::run(const gdi::Rect& tile, std::uint8_t* alpha) {
    const int r = m_windowRadius;
    const int margin = std::max(m_bandRadius, 2 * r);
    const gdi::Rect image{0, 0, m_image.width, m_image.height};
    sumImage(
        gdi::intersection({tile.left - margin, tile.top - margin, tile.right + margin, tile.bottom + margin}, image));
    sumCoefficients(gdi::intersection({tile.left - r, tile.top - r, tile.right + r, tile.bottom + r}, image));
    for (std::int32_t y = tile.top; y < tile.bottom; ++y) {
        const std::int32_t top = std::max(y - r, 0);
        const std::int32_t bottom = std::min(y + r + 1, m_image.height);
        for (std::int32_t x = tile.left; x < tile.right; ++x) {
            if (!inBand(x, y))
                continue;
            const std::int32_t left = std::max(x - r, 0);
            const std::int32_t right = std::min(x + r + 1, m_image.width);
            const std::size_t index =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(m_image.width) + static_cast<std::size_t>(x);
            const std::uint8_t* pixel = m_image.pixels + static_cast<std::size_t>(y) * m_image.rowBytes +
                                        static_cast<std::size_t>(x) * static_cast<std::size_t>(m_image.pixelBytes);
            const std::int64_t windows = std::int64_t{right - left} * (bottom - top);
            const auto whole = static_cast<std::int64_t>(kFixedOne) * windows;
            // Sum over the windows holding the pixel of: confidence x (slope . colour + offset)
            // + (1 - confidence) x mask.
            std::int64_t numerator = coefficientBox(kOffsetChannel, left, top, right, bottom);
            for (int c = 0; c < 3; ++c)
                numerator += coefficientBox(c, left, top, right, bottom) * pixel[c];
            if (m_mask[index] != 0)
                numerator += whole - coefficientBox(kConfidenceChannel, left, top, right, bottom);
            const double filtered = static_cast<double>(numerator) / static_cast<double>(whole);
            const double value = std::clamp((filtered - kLeakage) / (1 - 2 * kLeakage), 0.0, 1.0);
            alpha[index] = static_cast<std::uint8_t>(std::lround(255.0 * value));
        }
    }
}

}  // namespace velmora::host

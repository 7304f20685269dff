#include "Arc.h"

#include "Surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace velmora::gdi {

namespace {

constexpr std::int32_t kCoordinateLimit = 16384;

// A direction from the ellipse's centre, in doubled pixel units with y pointing up, so that
// counter-clockwise on screen is counter-clockwise here.
struct Direction {
    std::int64_t x, y;
};

std::int64_t cross(Direction a, Direction b) { return a.x * b.y - a.y * b.x; }
std::int64_t dot(Direction a, Direction b) { return a.x * b.x + a.y * b.y; }

// The half turn counter-clockwise from `from` that holds `to`: 0 for [0, pi), 1 for [pi, 2 pi).
int halfTurn(Direction from, Direction to) {
    const std::int64_t turn = cross(from, to);
    return turn > 0 || (turn == 0 && dot(from, to) > 0) ? 0 : 1;
}

// Whether the counter-clockwise angle from `from` to `a` is smaller than that to `b`.
bool turnsLess(Direction from, Direction a, Direction b) {
    const int halfA = halfTurn(from, a);
    const int halfB = halfTurn(from, b);
    return halfA != halfB ? halfA < halfB : cross(a, b) > 0;
}

// Columns [first, last] of one row; empty when first > last.
struct Span {
    std::int32_t first = 1;
    std::int32_t last = 0;
};

std::int64_t floorSqrt(std::int64_t n) {
    auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
    while (root * root > n)
        --root;
    while ((root + 1) * (root + 1) <= n)
        ++root;
    return root;
}

// Pixel (x, y) sits at u = 2x - centreX, v = 2y - centreY; the grown ellipse has doubled semi-axes
// A + 1 and B + 1, with A = right - left - 1 and B = bottom - top - 1. The pixels inside it satisfy
// u^2 (B + 1)^2 + v^2 (A + 1)^2 <= (A + 1)^2 (B + 1)^2, and u has the parity of A.
class Ellipse {
public:
    Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
        : m_centreX(std::int64_t{left} + right - 1),
          m_centreY(std::int64_t{top} + bottom - 1),
          m_axisX(std::int64_t{right} - left - 1),
          m_outerX2((m_axisX + 1) * (m_axisX + 1)),
          m_outerY2((std::int64_t{bottom} - top) * (std::int64_t{bottom} - top)) {}

    Direction directionOf(std::int64_t x, std::int64_t y) const {
        const Direction d{2 * x - m_centreX, m_centreY - 2 * y};
        return d.x == 0 && d.y == 0 ? Direction{1, 0} : d;
    }

    Span span(std::int32_t y) const {
        const std::int64_t v = 2 * std::int64_t{y} - m_centreY;
        const std::int64_t room = m_outerX2 * m_outerY2 - v * v * m_outerX2;
        if (room < 0)
            return {};
        std::int64_t reach = floorSqrt(room / m_outerY2);
        if ((reach - m_axisX) % 2 != 0)
            --reach;
        if (reach < 0)
            return {};
        return {static_cast<std::int32_t>((m_centreX - reach) / 2), static_cast<std::int32_t>((m_centreX + reach) / 2)};
    }

private:
    std::int64_t m_centreX, m_centreY;
    std::int64_t m_axisX;
    std::int64_t m_outerX2, m_outerY2;
};

void plot(const Bitmap& bitmap, std::int32_t x, std::int32_t y, Bgr colour, bool exclusiveOr) {
    std::uint8_t* pixel = pixelAt(bitmap, x, y);
    if (exclusiveOr) {
        pixel[0] ^= colour.blue;
        pixel[1] ^= colour.green;
        pixel[2] ^= colour.red;
    } else {
        pixel[0] = colour.blue;
        pixel[1] = colour.green;
        pixel[2] = colour.red;
    }
}

}  // namespace

bool arc(DeviceContext& context, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
         std::int32_t startX, std::int32_t startY, std::int32_t endX, std::int32_t endY) {
    if (context.pen() == nullptr || !isColourTarget(context))
        return false;
    for (std::int32_t value : {left, top, right, bottom, startX, startY, endX, endY})
        if (std::abs(value) > kCoordinateLimit)
            return false;
    if (right <= left || bottom <= top)
        return true;

    const Ellipse ellipse(left, top, right, bottom);
    const Direction start = ellipse.directionOf(startX, startY);
    const Direction end = ellipse.directionOf(endX, endY);
    const bool whole = halfTurn(start, end) == 0 && cross(start, end) == 0;
    const Bitmap& bitmap = *context.selectedBitmap();
    const Bgr colour = toBgr(context.pen()->color);
    const bool exclusiveOr = context.rop2() == R2_XORPEN;
    auto visitRun = [&](std::int32_t first, std::int32_t last, std::int32_t y) {
        for (std::int32_t x = first; x <= last; ++x)
            if (isDrawable(context, x, y) && (whole || turnsLess(start, ellipse.directionOf(x, y), end)))
                plot(bitmap, x, y, colour, exclusiveOr);
    };

    const std::int32_t firstRow = std::max(top, 0);
    const std::int32_t lastRow = std::min(bottom, bitmap.height());
    for (std::int32_t y = firstRow; y < lastRow; ++y) {
        const Span row = ellipse.span(y);
        if (row.first > row.last)
            continue;
        // A pixel is on the edge unless it has inside neighbours left, right, above and below.
        const Span above = ellipse.span(y - 1);
        const Span below = ellipse.span(y + 1);
        const std::int32_t innerFirst = std::max({row.first + 1, above.first, below.first});
        const std::int32_t innerLast = std::min({row.last - 1, above.last, below.last});
        if (innerFirst > innerLast) {
            visitRun(row.first, row.last, y);
        } else {
            visitRun(row.first, innerFirst - 1, y);
            visitRun(innerLast + 1, row.last, y);
        }
    }
    return true;
}

}  // namespace velmora::gdi

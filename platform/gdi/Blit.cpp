#include "Blit.h"

#include "StretchSampling.h"
#include "Surface.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace velmora::gdi {

namespace {

// One axis of a copy: the destination range [first, first + source.size()) whose samples fall
// inside the source bitmap, and the source index each of them takes.
struct AxisMap {
    std::int32_t first = 0;
    std::vector<std::int32_t> source;

    std::int32_t last() const { return first + static_cast<std::int32_t>(source.size()); }
};

AxisMap mapAxis(std::int32_t origin, std::int32_t extent, std::int32_t sourceOrigin, std::int32_t sourceExtent,
                std::int32_t destinationSize, std::int32_t sourceSize) {
    AxisMap map;
    const std::int64_t first = std::max<std::int64_t>(origin, 0);
    const std::int64_t last = std::min<std::int64_t>(std::int64_t{origin} + extent, destinationSize);
    for (std::int64_t d = first; d < last; ++d) {
        const std::int64_t s = sourceOrigin + stretchSample(d - origin, sourceExtent, extent);
        // The samples grow with d, so those inside the source form one run.
        if (s < 0)
            continue;
        if (s >= sourceSize)
            break;
        if (map.source.empty())
            map.first = static_cast<std::int32_t>(d);
        map.source.push_back(static_cast<std::int32_t>(s));
    }
    return map;
}

using Palette = std::array<Bgr, 256>;

// Indices past the end of the table draw black.
Palette paletteOf(const Bitmap& bitmap) {
    Palette palette{};
    const std::vector<RgbQuad>& table = bitmap.colorTable();
    for (std::size_t i = 0; i < std::min(table.size(), palette.size()); ++i)
        palette[i] = {table[i].rgbBlue, table[i].rgbGreen, table[i].rgbRed};
    return palette;
}

class Sampler {
public:
    Sampler(const Bitmap& source, const AxisMap& columns, const AxisMap& rows, bool identityColumns)
        : m_columnFirst(columns.first),
          m_rowFirst(rows.first),
          m_colour(source.bitCount() == 24),
          m_identityColumns(identityColumns) {
        const std::size_t pixelBytes = m_colour ? 3 : 1;
        m_columnOffsets.reserve(columns.source.size());
        for (std::int32_t column : columns.source)
            m_columnOffsets.push_back(static_cast<std::size_t>(column) * pixelBytes);
        m_rows.reserve(rows.source.size());
        for (std::int32_t row : rows.source)
            m_rows.push_back(source.pictureRow(row));
        if (!m_colour)
            m_palette = paletteOf(source);
    }

    void draw(const Bitmap& target, const Rect& piece) const {
        const std::size_t count = static_cast<std::size_t>(piece.right - piece.left);
        const std::size_t* offsets = m_columnOffsets.data() + (piece.left - m_columnFirst);
        for (std::int32_t y = piece.top; y < piece.bottom; ++y) {
            const std::uint8_t* sourceRow = m_rows[static_cast<std::size_t>(y - m_rowFirst)];
            std::uint8_t* out = pixelAt(target, piece.left, y);
            // Magnified rows repeat: copy the row just drawn instead of sampling it again.
            if (y > piece.top && sourceRow == m_rows[static_cast<std::size_t>(y - 1 - m_rowFirst)])
                std::memcpy(out, pixelAt(target, piece.left, y - 1), count * 3);
            else if (!m_colour)
                drawIndexed(out, sourceRow, offsets, count);
            else if (m_identityColumns)
                std::memcpy(out, sourceRow + offsets[0], count * 3);
            else
                drawColour(out, sourceRow, offsets, count);
        }
    }

private:
    // A pixel goes as one four-byte word where both ends allow it: the word's last byte, read
    // from the next source pixel, lands on the next destination pixel, which is written after.
    // The row's last source pixel and the last destination pixel go byte by byte.
    static void drawColour(std::uint8_t* out, const std::uint8_t* row, const std::size_t* offsets, std::size_t count) {
        if (count == 0)
            return;
        const std::size_t lastOffset = offsets[count - 1];
        for (std::size_t k = 0; k + 1 < count; ++k, out += 3) {
            const std::uint8_t* pixel = row + offsets[k];
            if (offsets[k] < lastOffset) {
                std::memcpy(out, pixel, 4);
            } else {
                out[0] = pixel[0];
                out[1] = pixel[1];
                out[2] = pixel[2];
            }
        }
        const std::uint8_t* pixel = row + lastOffset;
        out[0] = pixel[0];
        out[1] = pixel[1];
        out[2] = pixel[2];
    }

    void drawIndexed(std::uint8_t* out, const std::uint8_t* row, const std::size_t* offsets, std::size_t count) const {
        for (std::size_t k = 0; k < count; ++k, out += 3) {
            const Bgr& colour = m_palette[row[offsets[k]]];
            out[0] = colour.blue;
            out[1] = colour.green;
            out[2] = colour.red;
        }
    }

    std::int32_t m_columnFirst;
    std::int32_t m_rowFirst;
    bool m_colour;
    bool m_identityColumns;
    std::vector<std::size_t> m_columnOffsets;
    std::vector<const std::uint8_t*> m_rows;
    Palette m_palette{};
};

bool copyRect(DeviceContext& destination, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
              const DeviceContext& source, std::int32_t sourceX, std::int32_t sourceY, std::int32_t sourceWidth,
              std::int32_t sourceHeight, std::uint32_t rop) {
    const Bitmap* from = source.selectedBitmap();
    if (rop != SRCCOPY || !isColourTarget(destination) || from == nullptr ||
        (from->bitCount() != 24 && from->bitCount() != 8) || from == destination.selectedBitmap())
        return false;
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
        return false;
    const Bitmap& target = *destination.selectedBitmap();
    const AxisMap columns = mapAxis(x, width, sourceX, sourceWidth, target.width(), from->width());
    const AxisMap rows = mapAxis(y, height, sourceY, sourceHeight, target.height(), from->height());
    if (columns.source.empty() || rows.source.empty())
        return true;
    const Sampler sampler(*from, columns, rows, sourceWidth == width);
    forEachDrawablePiece(destination, {columns.first, rows.first, columns.last(), rows.last()},
                         [&](const Rect& piece) { sampler.draw(target, piece); });
    return true;
}

}  // namespace

bool stretchBlt(DeviceContext& destination, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                const DeviceContext& source, std::int32_t sourceX, std::int32_t sourceY, std::int32_t sourceWidth,
                std::int32_t sourceHeight, std::uint32_t rop) {
    const bool resized = width != sourceWidth || height != sourceHeight;
    if (resized && destination.stretchMode() != COLORONCOLOR)
        return false;
    return copyRect(destination, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight, rop);
}

bool bitBlt(DeviceContext& destination, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
            const DeviceContext& source, std::int32_t sourceX, std::int32_t sourceY, std::uint32_t rop) {
    return copyRect(destination, x, y, width, height, source, sourceX, sourceY, width, height, rop);
}

}  // namespace velmora::gdi

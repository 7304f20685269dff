#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace velmora::netpbm {

// A binary netpbm raster: P6 (three bytes red, green, blue per pixel) or P5 (one byte per pixel),
// maxval 255, rows top to bottom.
struct Image {
    std::int32_t width = 0;
    std::int32_t height = 0;
    int channels = 0;  // 3 for P6, 1 for P5
    std::vector<std::uint8_t> pixels;
};

inline constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 28;

struct Header {
    std::int32_t width = 0;
    std::int32_t height = 0;
    int channels = 0;

    std::size_t rowBytes() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(channels); }
};

// Reads a P6 (channels 3) or P5 (channels 1) file row by row, so a caller can put the rows
// straight into its own raster. `open` reads and checks the whole header: the magic, `#`
// comments between the fields, width and height of at least 1 and at most kMaxPixels pixels,
// maxval 255. Bytes after the last row are never read.
//
// Every failing operation returns false and sets `error` to one line naming the file.
class Reader {
public:
    Reader() = default;
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    bool open(const std::string& path, int channels, std::string& error);
    const Header& header() const { return m_header; }
    // Reads the next row: header().rowBytes() bytes.
    bool readRow(std::uint8_t* row, std::string& error);
    void close();

private:
    bool readHeader(std::string& error);
    bool readNumber(const char* field, std::uint64_t limit, std::uint64_t& value, std::string& error);
    bool skipSeparators(const char* nextField, std::string& error);
    std::string problem(const std::string& what) const;

    std::FILE* m_file = nullptr;
    std::string m_path;
    Header m_header;
    std::int32_t m_rowsRead = 0;
};

// Reads a P6 (channels 3) or P5 (channels 1) file. On failure returns false and sets `error` to
// one line naming the file and the problem.
bool readImage(const std::string& path, int channels, Image& image, std::string& error);

// The header that writeImage puts before the pixels: "P6\nW H\n255\n" or "P5\nW H\n255\n".
std::string headerText(int channels, std::int32_t width, std::int32_t height);

// Writes through a temporary file beside the target and a rename, so a failed write leaves no
// half-written file. On failure returns false and sets `error`.
bool writeImage(const std::string& path, const Image& image, std::string& error);

}  // namespace velmora::netpbm

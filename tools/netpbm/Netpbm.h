#pragma once

#include <cstdint>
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

// Reads a P6 (channels 3) or P5 (channels 1) file. On failure returns false and sets `error` to
// one line naming the file and the problem.
bool readImage(const std::string& path, int channels, Image& image, std::string& error);

// Writes through a temporary file beside the target and a rename, so a failed write leaves no
// half-written file. On failure returns false and sets `error`.
bool writeImage(const std::string& path, const Image& image, std::string& error);

}  // namespace velmora::netpbm

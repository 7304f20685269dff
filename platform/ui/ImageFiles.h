#pragma once

#include "ImageData.h"

#include "platform/files/AtomicFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::ui {

// Reads a PNG, JPEG, BMP or PPM file into opaque pixels. Before any pixel is decoded, an image
// wider or higher than a filter can be given is refused, and so is one whose pixels at
// `bytesPerPixel` (what the caller will hold for each) need more memory than the process may
// still take. False on failure, with what went wrong, to be shown after the file's name.
bool readImageFile(const std::string& path, ImageData& image, std::uint64_t bytesPerPixel, std::string& problem);

// True when the file name ends in .png or .ppm (any case): the formats writeImageFile can write.
bool isWritableImageName(const std::string& path);

// Writes the pixels' red, green and blue as PNG or PPM by the file name's ending, through an
// unnamed file renamed into place only once complete on the disk. False on failure, with one line
// naming the file.
bool writeImageFile(const std::string& path, const ImageData& image, std::string& problem);
// The same into an open output, which the caller commits.
bool writeImageFile(files::AtomicFile& file, const ImageData& image, std::string& problem);

// The pixels' colours with `alpha` (one byte per pixel, rows packed) as transparency, as PNG, into
// an open output, which the caller commits. False on failure, with one line naming the file.
bool writeCutoutFile(files::AtomicFile& file, const ImageData& image, const std::vector<std::uint8_t>& alpha,
                     std::string& problem);

}  // namespace velmora::ui

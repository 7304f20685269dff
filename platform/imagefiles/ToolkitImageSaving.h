#pragma once

// Saving whole image files: the toolkit encodes into memory, and the bytes go to the disk through
// the one checked write path (platform/files). Includes Qt.

#include "platform/files/AtomicFile.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <string>

namespace velmora::imagefiles {

// The zlib level PNG files are written at (0 none, 9 smallest): the fastest that compresses, chosen
// by measurement at 12 megapixels (docs/performance.md).
inline constexpr int kPngLevel = 1;

// Encodes the image in `format` ("png", "jpg", "tif", "bmp", "ppm") and writes it to the open
// file, which the caller commits. False on failure, with one line naming the file.
bool writeEncoded(files::AtomicFile& file, const QImage& image, const QByteArray& format, std::string& problem);

// The image's colours with `alpha` (one byte per pixel, rows packed) as transparency, as PNG, into
// the open file, which the caller commits. False on failure, with one line naming the file.
bool writeCutout(files::AtomicFile& file, const QImage& colours, const std::uint8_t* alpha, std::string& problem);

// Writes the image in `format` to `path` through an unnamed file renamed into place only once
// every byte is on the disk, so that a failure (a full disk among them) leaves whatever was there.
// False on failure, with one line naming the file.
bool saveImage(const std::string& path, const QImage& image, const QByteArray& format, std::string& problem);

}  // namespace velmora::imagefiles

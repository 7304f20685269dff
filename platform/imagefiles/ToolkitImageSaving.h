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
// file, which the caller commits. Empty on success, otherwise one line naming the file.
std::string writeEncoded(files::AtomicFile& file, const QImage& image, const QByteArray& format);

// The image's colours with `alpha` (one byte per pixel, rows packed) as transparency, as PNG, into
// the open file, which the caller commits. Empty on success, otherwise one line naming the file.
std::string writeCutout(files::AtomicFile& file, const QImage& colours, const std::uint8_t* alpha);

// Writes the image in `format` to `path` through an unnamed file renamed into place only once
// every byte is on the disk, so that a failure (a full disk among them) leaves whatever was there.
// Empty on success, otherwise one line naming the file.
std::string saveImage(const std::string& path, const QImage& image, const QByteArray& format);

}  // namespace velmora::imagefiles

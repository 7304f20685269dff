#pragma once

#include "host/Document.h"
#include "platform/files/AtomicFile.h"
#include "platform/imagefiles/ImageFileReader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::host {

// An opened image as the host holds it: its mode and depth as read (for the filter's enable
// check), and its pixels as 8-bit red, green, blue and, with transparency, alpha, rows packed.
struct DocumentImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    int planes = 3;
    Document document;
    std::vector<std::uint8_t> pixels;

    std::size_t rowBytes() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(planes); }
    std::uint8_t* row(std::int32_t y) { return pixels.data() + static_cast<std::size_t>(y) * rowBytes(); }
    const std::uint8_t* row(std::int32_t y) const { return pixels.data() + static_cast<std::size_t>(y) * rowBytes(); }
};

// PNG, JPEG, TIFF, BMP or PPM, from a file opened (and its size checked) before. Empty on
// success, otherwise the problem.
std::string readDocument(imagefiles::ImageFileReader& file, DocumentImage& image);

// The formats the output can take, from the file name's ending.
bool isWritableDocumentName(const std::string& path);
// Whether that format loses detail (JPEG).
bool isLossyDocumentName(const std::string& path);

// Encodes the document in the format of the output's name into the open output, which the caller
// commits. Empty on success, otherwise one line naming the file.
std::string writeDocument(files::AtomicFile& file, const DocumentImage& image);

// The document's colours with `alpha` (one byte per pixel) as transparency, as PNG, likewise.
std::string writeCutout(files::AtomicFile& file, const DocumentImage& image, const std::vector<std::uint8_t>& alpha);

}  // namespace velmora::host

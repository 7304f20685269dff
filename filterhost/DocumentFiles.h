#pragma once

#include "host/DocumentImage.h"
#include "platform/files/AtomicFile.h"
#include "platform/imagefiles/ImageFileReader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::filterhost {

// PNG, JPEG, TIFF, BMP or PPM, from a file opened (and its size checked) before. False on failure,
// with the problem.
bool readDocument(imagefiles::ImageFileReader& file, host::DocumentImage& image, std::string& problem);

// The formats the output can take, from the file name's ending.
bool isWritableDocumentName(const std::string& path);
// Whether that format loses detail (JPEG).
bool isLossyDocumentName(const std::string& path);

// Encodes the document in the format of the output's name into the open output, which the caller
// commits. False on failure, with one line naming the file.
bool writeDocument(files::AtomicFile& file, const host::DocumentImage& image, std::string& problem);

// The document's colours with `alpha` (one byte per pixel) as transparency, as PNG, likewise.
bool writeCutout(files::AtomicFile& file, const host::DocumentImage& image, const std::vector<std::uint8_t>& alpha,
                 std::string& problem);

}  // namespace velmora::filterhost

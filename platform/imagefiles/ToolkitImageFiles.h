#pragma once

// Reading and writing whole image files through the toolkit. Includes Qt.

#include <QImage>
#include <QString>

#include <string>

namespace velmora::imagefiles {

// The file name's ending, in lower case, without the dot.
QString suffixOf(const std::string& path);

// Writes the image in `format` to a temporary file that replaces `path` only when complete, so
// that a failure leaves whatever was there. PNG is written at zlib's fastest level: photos
// compress little further at the slower ones. Empty on success, otherwise the problem.
std::string saveImage(const std::string& path, const QImage& image, const QByteArray& format);

}  // namespace velmora::imagefiles

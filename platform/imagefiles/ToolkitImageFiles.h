#pragma once

// Reading whole image files through the toolkit. Includes Qt.

#include <QImage>
#include <QString>

#include <string>

namespace velmora::imagefiles {

// The file name's ending, in lower case, without the dot.
QString suffixOf(const std::string& path);

// Reads the whole file, as large as a photo may be (the toolkit's own limit stops at about 64
// megapixels), without applying its orientation tag. A null image on failure, with the reason in
// `problem`.
QImage readImage(const std::string& path, std::string& problem);

}  // namespace velmora::imagefiles

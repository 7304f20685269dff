#pragma once

// Image file names as the toolkit's formats know them. Includes Qt.

#include <QImage>
#include <QString>

#include <string>

namespace velmora::imagefiles {

// The file name's ending, in lower case, without the dot.
QString suffixOf(const std::string& path);

}  // namespace velmora::imagefiles

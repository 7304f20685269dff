#pragma once

// Why an image file could not be read, in plain words. Includes Qt.

#include <QImageReader>

#include <string>

namespace velmora::imagefiles {

// The problem to report after `reader` failed on `path`: what is wrong with the file itself
// ("no such file", "is a folder", "cannot open: Permission denied", "the file is empty"), else
// what is wrong with its contents, never the toolkit's "File not found" or "Unknown error".
std::string readProblem(const std::string& path, const QImageReader& reader);

}  // namespace velmora::imagefiles

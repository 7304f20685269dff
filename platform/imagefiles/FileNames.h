#pragma once

// File names are bytes: a name that is not valid UTF-8 would turn into another name in the
// toolkit's strings, so files are opened by their names' bytes and handed over open. Includes Qt.

#include <QFile>

#include <string>

namespace velmora::imagefiles {

// Opens the file for reading by the bytes of its name. False with the system's reason in
// `problem` when it cannot be opened.
bool openByName(QFile& file, const std::string& path, std::string& problem);

}  // namespace velmora::imagefiles

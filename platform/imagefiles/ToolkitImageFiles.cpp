#include "platform/imagefiles/ToolkitImageFiles.h"

#include <QFileInfo>

namespace velmora::imagefiles {

QString suffixOf(const std::string& path) { return QFileInfo(QString::fromStdString(path)).suffix().toLower(); }

}  // namespace velmora::imagefiles

#include "platform/imagefiles/ToolkitImageFiles.h"

#include "platform/imagefiles/FileNames.h"

#include <QFileInfo>
#include <QImageReader>

namespace velmora::imagefiles {

namespace {

constexpr int kAllocationLimitMegabytes = 8192;

}  // namespace

QString suffixOf(const std::string& path) { return QFileInfo(QString::fromStdString(path)).suffix().toLower(); }

QImage readImage(const std::string& path, std::string& problem) {
    QFile file;
    if (!openByName(file, path, problem))
        return {};
    QImageReader reader(&file);
    reader.setAllocationLimit(kAllocationLimitMegabytes);
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull()) {
        problem = reader.errorString().toStdString();
        if (problem.empty())
            problem = "cannot read the image";
    }
    return image;
}

}  // namespace velmora::imagefiles

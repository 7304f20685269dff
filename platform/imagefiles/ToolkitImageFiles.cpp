#include "platform/imagefiles/ToolkitImageFiles.h"

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace velmora::imagefiles {

namespace {

constexpr int kAllocationLimitMegabytes = 8192;

}  // namespace

QString suffixOf(const std::string& path) { return QFileInfo(QString::fromStdString(path)).suffix().toLower(); }

QImage readImage(const std::string& path, std::string& problem) {
    QImageReader reader(QString::fromStdString(path));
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

std::string saveImage(const std::string& path, const QImage& image, const QByteArray& format) {
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString().toStdString();
    QImageWriter writer(&file, format);
    if (format == "png")
        writer.setCompression(1);
    if (!writer.write(image)) {
        file.cancelWriting();
        return writer.errorString().toStdString();
    }
    if (!file.commit())
        return file.errorString().toStdString();
    return {};
}

}  // namespace velmora::imagefiles

#include "platform/imagefiles/ToolkitImageFiles.h"

#include "platform/imagefiles/QuietLibraries.h"
#include "platform/imagefiles/ReadProblem.h"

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
    QImage image = [&reader] {
        const QuietLibraries quiet;
        return reader.read();
    }();
    if (image.isNull())
        problem = readProblem(path, reader);
    return image;
}

std::string saveImage(const std::string& path, const QImage& image, const QByteArray& format) {
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString().toStdString();
    QImageWriter writer(&file, format);
    if (format == "png")
        writer.setCompression(1);
    bool written = false;
    {
        const QuietLibraries quiet;
        written = writer.write(image);
    }
    if (!written) {
        file.cancelWriting();
        return writer.errorString().toStdString();
    }
    if (!file.commit())
        return file.errorString().toStdString();
    return {};
}

}  // namespace velmora::imagefiles

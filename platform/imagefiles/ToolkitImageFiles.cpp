#include "platform/imagefiles/ToolkitImageFiles.h"

#include "platform/imagefiles/QuietLibraries.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace velmora::imagefiles {

QString suffixOf(const std::string& path) { return QFileInfo(QString::fromStdString(path)).suffix().toLower(); }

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

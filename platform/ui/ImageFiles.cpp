#include "ImageFiles.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>

#include <cstring>

namespace velmora::ui {

namespace {

// Large photos are the point of the tool; the toolkit's default limit stops at about 64 megapixels.
constexpr int kAllocationLimitMegabytes = 8192;

QString suffixOf(const std::string& path) { return QFileInfo(QString::fromStdString(path)).suffix().toLower(); }

}  // namespace

std::string readImageFile(const std::string& path, ImageData& image) {
    QImageReader reader(QString::fromStdString(path));
    reader.setAllocationLimit(kAllocationLimitMegabytes);
    reader.setAutoTransform(false);
    QImage read = reader.read();
    if (read.isNull()) {
        const std::string reason = reader.errorString().toStdString();
        return reason.empty() ? "cannot read the image" : reason;
    }
    QImage pixels = read.convertToFormat(QImage::Format_RGB32);
    if (pixels.isNull())
        return "not enough memory for the image";
    image.width = pixels.width();
    image.height = pixels.height();
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width),
                    pixels.constScanLine(y), static_cast<std::size_t>(image.width) * sizeof(std::uint32_t));
    return {};
}

bool isWritableImageName(const std::string& path) {
    const QString suffix = suffixOf(path);
    return suffix == "png" || suffix == "ppm";
}

std::string writeImageFile(const std::string& path, const ImageData& image) {
    if (!isWritableImageName(path))
        return "the output must end in .png or .ppm";
    const QImage wrapped(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                         static_cast<qsizetype>(image.width) * 4, QImage::Format_RGB32);
    const QImage rgb = wrapped.convertToFormat(QImage::Format_RGB888);
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString().toStdString();
    QImageWriter writer(&file, suffixOf(path).toLatin1());
    if (!writer.write(rgb)) {
        file.cancelWriting();
        return writer.errorString().toStdString();
    }
    if (!file.commit())
        return file.errorString().toStdString();
    return {};
}

}  // namespace velmora::ui

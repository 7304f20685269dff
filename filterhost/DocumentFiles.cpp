#include "filterhost/DocumentFiles.h"

#include "platform/imagefiles/ToolkitImageFiles.h"
#include "platform/imagefiles/ToolkitImageSaving.h"
#include "platform/text/Printable.h"

#include <QImage>
#include <QString>

#include <optional>

namespace velmora::filterhost {

using host::Document;
using host::DocumentImage;

using pluginapi::ImageMode;

using imagefiles::suffixOf;
using imagefiles::writeEncoded;

namespace {

// The mode and depth an editor would give the pixels of that format.
Document documentFromFormat(const QImage& image) {
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB: return {ImageMode::Bitmap, 1};
    case QImage::Format_Indexed8: return {ImageMode::Indexed, 8};
    case QImage::Format_Grayscale8:
    case QImage::Format_Alpha8: return {ImageMode::GrayScale, 8};
    case QImage::Format_Grayscale16: return {ImageMode::GrayScale, 16};
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
    case QImage::Format_BGR30:
    case QImage::Format_A2BGR30_Premultiplied:
    case QImage::Format_RGB30:
    case QImage::Format_A2RGB30_Premultiplied: return {ImageMode::Rgb, 16};
    case QImage::Format_RGBX16FPx4:
    case QImage::Format_RGBA16FPx4:
    case QImage::Format_RGBA16FPx4_Premultiplied:
    case QImage::Format_RGBX32FPx4:
    case QImage::Format_RGBA32FPx4:
    case QImage::Format_RGBA32FPx4_Premultiplied: return {ImageMode::Rgb, 32};
    default: return {ImageMode::Rgb, 8};
    }
}

// The document of the file's pixels; `fileDepth` is the file's own where the toolkit gave fewer bits.
Document documentOf(const QImage& image, int fileDepth) {
    const Document document = documentFromFormat(image);
    return fileDepth > document.depth ? Document{document.mode, fileDepth} : document;
}

QImage toQImage(const DocumentImage& image) {
    const QImage::Format format = image.planes == 4 ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
    return QImage(image.pixels.data(), image.width, image.height, static_cast<qsizetype>(image.rowBytes()), format);
}

}  // namespace

bool readDocument(imagefiles::ImageFileReader& file, DocumentImage& image, std::string& problem) {
    const std::optional<QImage> pixels = file.read(problem);
    if (!pixels)
        return false;
    const QImage& read = *pixels;
    image.document = documentOf(read, file.fileDepth());
    image.planes = read.hasAlphaChannel() ? 4 : 3;
    image.width = read.width();
    image.height = read.height();
    image.pixels.resize(image.rowBytes() * static_cast<std::size_t>(image.height));
    if (!imagefiles::copyRowsAs(read, image.planes == 4 ? QImage::Format_RGBA8888 : QImage::Format_RGB888,
                                image.pixels.data(), image.rowBytes())) {
        problem = "not enough memory for the image";
        return false;
    }
    return true;
}

bool isWritableDocumentName(const std::string& path) {
    const QString suffix = suffixOf(path);
    return suffix == "png" || suffix == "jpg" || suffix == "jpeg" || suffix == "tif" || suffix == "tiff" ||
           suffix == "bmp" || suffix == "ppm";
}

bool isLossyDocumentName(const std::string& path) {
    const QString suffix = suffixOf(path);
    return suffix == "jpg" || suffix == "jpeg";
}

bool writeDocument(files::AtomicFile& file, const DocumentImage& image, std::string& problem) {
    const std::string& path = file.path();
    if (!isWritableDocumentName(path)) {
        problem = text::printable(path) + ": the output must end in .png, .jpg, .tif, .bmp or .ppm";
        return false;
    }
    QImage pixels = toQImage(image);
    // Formats without transparency get the colours alone.
    const QString suffix = suffixOf(path);
    if (image.planes == 4 && suffix != "png" && suffix != "tif" && suffix != "tiff")
        pixels = pixels.convertToFormat(QImage::Format_RGB888);
    return writeEncoded(file, pixels, suffix.toLatin1(), problem);
}

bool writeCutout(files::AtomicFile& file, const DocumentImage& image, const std::vector<std::uint8_t>& alpha,
                 std::string& problem) {
    return imagefiles::writeCutout(file, toQImage(image), alpha.data(), problem);
}

}  // namespace velmora::filterhost

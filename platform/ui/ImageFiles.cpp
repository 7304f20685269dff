#include "ImageFiles.h"

#include "platform/imagefiles/ImageFileReader.h"
#include "platform/imagefiles/MemoryCheck.h"
#include "platform/imagefiles/ToolkitImageFiles.h"
#include "platform/imagefiles/ToolkitImageSaving.h"
#include "platform/text/Printable.h"

#include <QImage>

#include <optional>

namespace velmora::ui {

bool readImageFile(const std::string& path, ImageData& image, std::uint64_t bytesPerPixel, std::string& problem) {
    imagefiles::ImageFileReader file;
    if (!file.open(path, problem) || !imagefiles::checkSize(file.size(), problem))
        return false;
    const std::optional<imagefiles::MemoryRoom> room = imagefiles::availableMemory();
    if (room && !imagefiles::checkMemory(file.size().width(), file.size().height(), bytesPerPixel, *room, problem))
        return false;
    const std::optional<QImage> pixels = file.read(problem);
    if (!pixels)
        return false;
    const QImage& read = *pixels;
    image.width = read.width();
    image.height = read.height();
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    if (!imagefiles::copyRowsAs(read, QImage::Format_RGB32, reinterpret_cast<std::uint8_t*>(image.pixels.data()),
                                static_cast<std::size_t>(image.width) * sizeof(std::uint32_t))) {
        problem = "not enough memory for the image";
        return false;
    }
    return true;
}

bool isWritableImageName(const std::string& path) {
    const QString suffix = imagefiles::suffixOf(path);
    return suffix == "png" || suffix == "ppm";
}

namespace {

QImage wrapped(const ImageData& image) {
    return QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                  static_cast<qsizetype>(image.width) * 4, QImage::Format_RGB32);
}

QImage colours(const ImageData& image) { return wrapped(image).convertToFormat(QImage::Format_RGB888); }

}  // namespace

bool writeImageFile(const std::string& path, const ImageData& image, std::string& problem) {
    if (!isWritableImageName(path)) {
        problem = text::printable(path) + ": the output must end in .png or .ppm";
        return false;
    }
    return imagefiles::saveImage(path, colours(image), imagefiles::suffixOf(path).toLatin1(), problem);
}

bool writeImageFile(files::AtomicFile& file, const ImageData& image, std::string& problem) {
    if (!isWritableImageName(file.path())) {
        problem = text::printable(file.path()) + ": the output must end in .png or .ppm";
        return false;
    }
    return imagefiles::writeEncoded(file, colours(image), imagefiles::suffixOf(file.path()).toLatin1(), problem);
}

bool writeCutoutFile(files::AtomicFile& file, const ImageData& image, const std::vector<std::uint8_t>& alpha,
                     std::string& problem) {
    return imagefiles::writeCutout(file, wrapped(image), alpha.data(), problem);
}

}  // namespace velmora::ui

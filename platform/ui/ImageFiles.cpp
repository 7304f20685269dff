#include "ImageFiles.h"

#include "platform/imagefiles/ToolkitImageFiles.h"
#include "platform/imagefiles/ToolkitImageSaving.h"
#include "platform/text/Printable.h"

#include <QImage>

#include <cstring>

namespace velmora::ui {

std::string readImageFile(const std::string& path, ImageData& image) {
    std::string problem;
    const QImage read = imagefiles::readImage(path, problem);
    if (read.isNull())
        return problem;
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
    const QString suffix = imagefiles::suffixOf(path);
    return suffix == "png" || suffix == "ppm";
}

namespace {

QImage colours(const ImageData& image) {
    const QImage wrapped(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                         static_cast<qsizetype>(image.width) * 4, QImage::Format_RGB32);
    return wrapped.convertToFormat(QImage::Format_RGB888);
}

}  // namespace

std::string writeImageFile(const std::string& path, const ImageData& image) {
    if (!isWritableImageName(path))
        return text::printable(path) + ": the output must end in .png or .ppm";
    return imagefiles::saveImage(path, colours(image), imagefiles::suffixOf(path).toLatin1());
}

std::string writeImageFile(files::AtomicFile& file, const ImageData& image) {
    if (!isWritableImageName(file.path()))
        return text::printable(file.path()) + ": the output must end in .png or .ppm";
    return imagefiles::writeEncoded(file, colours(image), imagefiles::suffixOf(file.path()).toLatin1());
}

}  // namespace velmora::ui

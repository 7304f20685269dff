#include "ImageFiles.h"

#include "platform/imagefiles/ImageFileReader.h"
#include "platform/imagefiles/MemoryCheck.h"
#include "platform/imagefiles/ToolkitImageFiles.h"
#include "platform/imagefiles/ToolkitImageSaving.h"
#include "platform/text/Printable.h"

#include <QImage>

#include <optional>

namespace velmora::ui {

std::string readImageFile(const std::string& path, ImageData& image, std::uint64_t bytesPerPixel) {
    imagefiles::ImageFileReader file;
    if (const std::string problem = file.open(path); !problem.empty())
        return problem;
    if (const std::string problem = imagefiles::sizeProblem(file.size()); !problem.empty())
        return problem;
    if (const std::optional<imagefiles::MemoryRoom> room = imagefiles::availableMemory()) {
        const std::string problem = imagefiles::memoryProblem(file.size().width(), file.size().height(), bytesPerPixel, *room);
        if (!problem.empty())
            return problem;
    }
    std::string problem;
    const QImage read = file.read(problem);
    if (read.isNull())
        return problem;
    image.width = read.width();
    image.height = read.height();
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    if (!imagefiles::copyRowsAs(read, QImage::Format_RGB32, reinterpret_cast<std::uint8_t*>(image.pixels.data()),
                                static_cast<std::size_t>(image.width) * sizeof(std::uint32_t)))
        return "not enough memory for the image";
    return {};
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

std::string writeCutoutFile(files::AtomicFile& file, const ImageData& image, const std::vector<std::uint8_t>& alpha) {
    return imagefiles::writeCutout(file, wrapped(image), alpha.data());
}

}  // namespace velmora::ui

#include "platform/imagefiles/ToolkitImageSaving.h"

#include "platform/imagefiles/QuietLibraries.h"
#include "platform/text/Printable.h"

#include <QBuffer>
#include <QImageWriter>

namespace velmora::imagefiles {

namespace {

// The toolkit's PNG writer takes a compression from 0 to 100 and passes zlib the level
// compression * 9 / 91: 1 to 10 store the pixels uncompressed, 11 is level 1, 100 level 9.
int pngCompressionFor(int level) { return (level * 91 + 8) / 9; }

}  // namespace

bool writeEncoded(files::AtomicFile& file, const QImage& image, const QByteArray& format, std::string& problem) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (format == "png")
        writer.setCompression(pngCompressionFor(kPngLevel));
    bool written = false;
    {
        const QuietLibraries quiet;
        written = writer.write(image);
    }
    if (!written) {
        problem = text::printable(file.path()) + ": cannot encode the image: " + writer.errorString().toStdString();
        return false;
    }
    return file.write(bytes.constData(), static_cast<std::size_t>(bytes.size()), problem);
}

bool writeCutout(files::AtomicFile& file, const QImage& colours, const std::uint8_t* alpha, std::string& problem) {
    QImage cutout = colours.convertToFormat(QImage::Format_RGBA8888);
    if (cutout.isNull()) {
        problem = text::printable(file.path()) + ": not enough memory for the cut-out";
        return false;
    }
    const auto width = static_cast<std::size_t>(cutout.width());
    for (int y = 0; y < cutout.height(); ++y) {
        std::uint8_t* pixel = cutout.scanLine(y);
        const std::uint8_t* row = alpha + static_cast<std::size_t>(y) * width;
        for (std::size_t x = 0; x < width; ++x)
            pixel[4 * x + 3] = row[x];
    }
    return writeEncoded(file, cutout, "png", problem);
}

bool saveImage(const std::string& path, const QImage& image, const QByteArray& format, std::string& problem) {
    files::AtomicFile file;
    return file.open(path, problem) && writeEncoded(file, image, format, problem) && file.commit(problem);
}

}  // namespace velmora::imagefiles

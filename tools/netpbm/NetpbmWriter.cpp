#include "platform/files/AtomicFile.h"
#include "tools/netpbm/Netpbm.h"
#include "platform/text/Printable.h"

namespace velmora::netpbm {

std::string headerText(int channels, std::int32_t width, std::int32_t height) {
    return std::string(channels == 3 ? "P6" : "P5") + "\n" + std::to_string(width) + " " + std::to_string(height) +
           "\n255\n";
}

bool writeImage(const std::string& path, const Image& image, std::string& error) {
    const std::uint64_t pixels = static_cast<std::uint64_t>(image.width) * static_cast<std::uint64_t>(image.height);
    if ((image.channels != 1 && image.channels != 3) || image.width < 1 || image.height < 1 || pixels > kMaxPixels ||
        image.pixels.size() != pixels * static_cast<std::uint64_t>(image.channels)) {
        error = text::printable(path) + ": cannot write an image of inconsistent geometry";
        return false;
    }
    files::AtomicFile file;
    const std::string header = headerText(image.channels, image.width, image.height);
    return file.open(path, error) && file.write(header.data(), header.size(), error) &&
           file.write(image.pixels.data(), image.pixels.size(), error) && file.commit(error);
}

}  // namespace velmora::netpbm

#include "tools/segment/Inputs.h"

#include "image/PixelLayout.h"
#include "tools/netpbm/Netpbm.h"
#include "platform/text/Printable.h"

#include <utility>

namespace velmora::tool {

namespace {

std::string geometry(const netpbm::Header& header) {
    return std::to_string(header.width) + " x " + std::to_string(header.height);
}

bool allocate(ColorImage& image, const netpbm::Header& header, std::int32_t format, const std::string& path,
              std::string& error) {
    image.create(header.width, header.height, format, Depth8, RowOrderTopDown);
    if (!image.valid)
        error = text::printable(path) + ": not enough memory for " + geometry(header) + " pixels";
    return image.valid;
}

}  // namespace

LoadResult loadInputs(const Options& options, Inputs& inputs, std::string& error) {
    // Headers and the ops script first: they are cheap, and a mistake in any of them should not
    // wait for the pixels of a large image to be read.
    netpbm::Reader imageReader;
    netpbm::Reader marksReader;
    if (!imageReader.open(options.imagePath, 3, error) || !marksReader.open(options.marksPath, 1, error))
        return LoadResult::BadInput;
    const netpbm::Header& imageHeader = imageReader.header();
    const netpbm::Header& marksHeader = marksReader.header();
    if (marksHeader.width != imageHeader.width || marksHeader.height != imageHeader.height) {
        error = text::printable(options.marksPath) + ": size " + geometry(marksHeader) + " differs from the image's " +
                geometry(imageHeader);
        return LoadResult::BadInput;
    }
    if (!options.opsPath.empty() && !readOpsFile(options.opsPath, inputs.ops, error))
        return LoadResult::BadInput;

    if (!allocate(inputs.image, imageHeader, FormatBgr, options.imagePath, error) ||
        !allocate(inputs.marks, marksHeader, FormatGray, options.marksPath, error))
        return LoadResult::OutOfMemory;
    for (std::int32_t y = 0; y < imageHeader.height; ++y) {
        std::uint8_t* row = inputs.image.rows[y];
        if (!imageReader.readRow(row, error))
            return LoadResult::BadInput;
        // The file holds red, green, blue; the image keeps its pixels blue, green, red.
        for (std::int32_t x = 0; x < imageHeader.width; ++x)
            std::swap(row[3 * x], row[3 * x + 2]);
    }
    for (std::int32_t y = 0; y < marksHeader.height; ++y)
        if (!marksReader.readRow(inputs.marks.rows[y], error))
            return LoadResult::BadInput;
    return LoadResult::Loaded;
}

}  // namespace velmora::tool

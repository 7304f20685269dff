// The PPM (P6) and PGM (P5) readers of velmora-segment on one input, read as either kind, and the
// depth the image files' reader takes from a netpbm header.
#include "fuzz/common/Expect.h"
#include "fuzz/common/MemoryFile.h"
#include "fuzz/common/PrintableLine.h"
#include "platform/imagefiles/NetpbmDepth.h"
#include "tools/netpbm/Netpbm.h"

#include <cstddef>
#include <cstdint>
#include <string>

using velmora::fuzz::expect;
using velmora::fuzz::isPrintableLine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int depth = velmora::imagefiles::netpbmDepth({reinterpret_cast<const char*>(data), size});
    expect(depth == 0 || depth == 8 || depth == 16, "a netpbm depth is none, 8 or 16 bits");
    const velmora::fuzz::MemoryFile file(data, size);
    for (const int channels : {3, 1}) {
        velmora::netpbm::Reader reader;
        std::string error;
        if (!reader.open(file.path(), channels, error)) {
            expect(!error.empty() && isPrintableLine(error), "a refused header says why on one printable line");
            continue;
        }
        const velmora::netpbm::Header header = reader.header();
        reader.close();
        expect(header.width >= 1 && header.height >= 1 && header.channels == channels, "a header is usable");
        // A raster larger than the input would only be allocated to be found truncated; small ones
        // take that path too.
        const std::size_t pixelBytes = header.rowBytes() * static_cast<std::size_t>(header.height);
        if (pixelBytes > size)
            continue;
        velmora::netpbm::Image image;
        if (velmora::netpbm::readImage(file.path(), channels, image, error))
            expect(image.width == header.width && image.height == header.height && image.channels == channels &&
                       image.pixels.size() == pixelBytes,
                   "an image read has its header's size");
        else
            expect(!error.empty() && isPrintableLine(error), "a refused image says why on one printable line");
    }
    return 0;
}

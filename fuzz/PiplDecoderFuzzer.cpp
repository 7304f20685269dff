// The property-list decoder on raw bytes, as filterhost reads them from a plug-in's section.
#include "fuzz/common/Expect.h"
#include "fuzz/common/PrintableLine.h"
#include "host/PiplText.h"
#include "pluginapi/PiplDecoder.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

using velmora::fuzz::expect;
using velmora::fuzz::isPrintableLine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velmora::pluginapi::Pipl pipl;
    std::string problem;
    if (!velmora::pluginapi::decodePipl(std::span<const std::uint8_t>(data, size), pipl, problem)) {
        expect(!problem.empty() && isPrintableLine(problem), "a refused list says why on one printable line");
        return 0;
    }
    expect(problem.empty() && !pipl.entryPoint.empty(), "an accepted list names its entry point");
    // What `filterhost info` prints of an accepted list.
    for (const std::string& line : velmora::host::piplLines(pipl))
        expect(isPrintableLine(line), "a property prints on one printable line");
    return 0;
}

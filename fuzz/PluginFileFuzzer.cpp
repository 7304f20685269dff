// filterhost's check of a plug-in file: the ELF reader, its `.pipl` section and the entry point.
#include "fuzz/common/Expect.h"
#include "fuzz/common/MemoryFile.h"
#include "fuzz/common/PrintableLine.h"
#include "host/PluginFile.h"
#include "pluginapi/PiplDecoder.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

using velmora::fuzz::expect;
using velmora::fuzz::isPrintableLine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const velmora::fuzz::MemoryFile file(data, size);
    std::string problem;
    const std::optional<velmora::host::PluginFile> plugin = velmora::host::PluginFile::open(file.path(), problem);
    if (!plugin) {
        expect(!problem.empty() && isPrintableLine(problem), "a refused file says why on one printable line");
        return 0;
    }
    velmora::pluginapi::Pipl again;
    std::string decodeProblem;
    expect(velmora::pluginapi::decodePipl(plugin->piplBytes(), again, decodeProblem) && again == plugin->pipl(),
           "an accepted file's list decodes as it was read");
    return 0;
}

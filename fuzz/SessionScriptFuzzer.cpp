// The session-script parser of the dialog's automation.
#include "automation/Script.h"
#include "fuzz/common/Expect.h"
#include "fuzz/common/PrintableLine.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using velmora::fuzz::expect;
using velmora::fuzz::isPrintableLine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const std::optional<std::vector<velmora::automation::Action>> actions =
        velmora::automation::parseScript(text, problem);
    if (!actions) {
        expect(!problem.empty() && isPrintableLine(problem), "a refused script says why on one printable line");
        return 0;
    }
    expect(problem.empty(), "an accepted script has no problem");
    int lastLine = 0;
    for (const velmora::automation::Action& action : *actions) {
        expect(action.line > lastLine, "actions keep the order of their lines");
        lastLine = action.line;
    }
    return 0;
}

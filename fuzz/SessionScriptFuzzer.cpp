// The session-script parser of the dialog's automation.
#include "automation/Script.h"
#include "fuzz/common/Expect.h"
#include "fuzz/common/PrintableLine.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using velmora::fuzz::expect;
using velmora::fuzz::isPrintableLine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const velmora::automation::ParsedScript parsed = velmora::automation::parseScript(text);
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        expect(!problem->empty() && isPrintableLine(*problem), "a refused script says why on one printable line");
        return 0;
    }
    int lastLine = 0;
    for (const velmora::automation::Action& action : std::get<std::vector<velmora::automation::Action>>(parsed)) {
        expect(action.line > lastLine, "actions keep the order of their lines");
        lastLine = action.line;
    }
    return 0;
}

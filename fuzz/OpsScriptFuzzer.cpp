// The ops-file parser of velmora-segment.
#include "fuzz/common/Expect.h"
#include "fuzz/common/PrintableLine.h"
#include "tools/segment/OpsScript.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using velmora::fuzz::expect;
using velmora::fuzz::isPrintableLine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<velmora::tool::Op> ops;
    std::string error;
    if (!velmora::tool::parseOps(text, "ops.txt", ops, error)) {
        expect(error.starts_with("ops.txt:") && isPrintableLine(error),
               "a refusal is one printable line naming the file");
        return 0;
    }
    std::int32_t lastLine = 0;
    for (const velmora::tool::Op& op : ops) {
        expect(op.line > lastLine, "ops keep the order of their lines");
        lastLine = op.line;
    }
    return 0;
}

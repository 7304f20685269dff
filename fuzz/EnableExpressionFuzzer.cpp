// The enable-expression parser, evaluated for a document of every mode and depth in turn.
#include "fuzz/common/Expect.h"
#include "fuzz/common/PrintableLine.h"
#include "host/EnableExpression.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using velmora::fuzz::expect;
using velmora::fuzz::isPrintableLine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view expression(reinterpret_cast<const char*>(data), size);
    // The whole expression is evaluated whatever the values, so one document per input covers the
    // parser; its length picks which, so all of them are offered over a campaign.
    const std::size_t modes = velmora::pluginapi::kImageModes.size();
    const std::size_t depths = velmora::host::kImageDepths.size();
    const velmora::host::Document document{velmora::pluginapi::kImageModes[size % modes].mode,
                                           velmora::host::kImageDepths[size / modes % depths]};
    std::string problem;
    const std::optional<bool> enabled = velmora::host::evaluateEnableExpression(expression, document, problem);
    expect(enabled.has_value() == problem.empty() && isPrintableLine(problem),
           "a problem, on one printable line, is given exactly when there is no value");
    return 0;
}

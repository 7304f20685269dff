#include "host/DocumentCheck.h"

#include "host/EnableExpression.h"
#include "host/PiplText.h"

#include <algorithm>
#include <optional>

namespace velmora::host {

namespace {

std::string documentText(const Document& document) {
    return std::to_string(document.depth) + "-bit " + std::string(pluginapi::modeInfo(document.mode).name) +
           " documents";
}

}  // namespace

std::string whyDisabled(const pluginapi::Pipl& pipl, const Document& document) {
    if (std::find(kImageDepths.begin(), kImageDepths.end(), document.depth) == kImageDepths.end())
        return "a document depth of " + std::to_string(document.depth) + " bits is none of 1, 8, 16 and 32";
    if (pipl.modes && !pluginapi::flagsTake(*pipl.modes, document.mode))
        return "the filter does not take " + documentText(document) + " (its modes: " + modeNames(*pipl.modes) + ")";
    if (!pipl.enableExpression)
        return "";
    std::string problem;
    const std::optional<bool> enabled = evaluateEnableExpression(*pipl.enableExpression, document, problem);
    if (!enabled)
        return "the filter's enable expression is unusable: " + problem;
    return *enabled ? "" : "the filter's enable expression excludes " + documentText(document);
}

std::string documentRefusal(const pluginapi::Pipl& pipl, const Document& document) {
    const std::string reason = whyDisabled(pipl, document);
    return reason.empty() ? reason : "the filter does not take this document: " + reason;
}

}  // namespace velmora::host

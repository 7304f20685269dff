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

bool filterEnabled(const pluginapi::Pipl& pipl, const Document& document, std::string& reason) {
    if (std::find(kImageDepths.begin(), kImageDepths.end(), document.depth) == kImageDepths.end()) {
        reason = "a document depth of " + std::to_string(document.depth) + " bits is none of 1, 8, 16 and 32";
        return false;
    }
    if (pipl.modes && !pluginapi::flagsTake(*pipl.modes, document.mode)) {
        reason = "the filter does not take " + documentText(document) + " (its modes: " + modeNames(*pipl.modes) + ")";
        return false;
    }
    if (!pipl.enableExpression)
        return true;
    std::string problem;
    const std::optional<bool> enabled = evaluateEnableExpression(*pipl.enableExpression, document, problem);
    if (!enabled) {
        reason = "the filter's enable expression is unusable: " + problem;
        return false;
    }
    if (*enabled)
        return true;
    reason = "the filter's enable expression excludes " + documentText(document);
    return false;
}

bool checkDocument(const pluginapi::Pipl& pipl, const Document& document, std::string& problem) {
    std::string reason;
    if (filterEnabled(pipl, document, reason))
        return true;
    problem = "the filter does not take this document: " + reason;
    return false;
}

}  // namespace velmora::host

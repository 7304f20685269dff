#pragma once

#include "host/Document.h"
#include "pluginapi/Pipl.h"

#include <string>

namespace velmora::host {

// Whether the filter takes the document, as the host decides before a run: the document's mode
// must be among the mode flags, when the list has them, and the enable expression, when there is
// one, must hold. Empty when the filter is enabled; otherwise the reason, one line. An expression
// that cannot be evaluated disables the filter with its problem.
std::string whyDisabled(const pluginapi::Pipl& pipl, const Document& document);

// The same as a host tells the user: "the filter does not take this document: REASON", or empty.
std::string documentRefusal(const pluginapi::Pipl& pipl, const Document& document);

}  // namespace velmora::host

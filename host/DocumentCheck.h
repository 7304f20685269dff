#pragma once

#include "host/Document.h"
#include "pluginapi/Pipl.h"

#include <string>

namespace velmora::host {

// Whether the filter takes the document, as the host decides before a run: the document's mode
// must be among the mode flags, when the list has them, and the enable expression, when there is
// one, must hold. False when the filter is disabled, with the reason, one line. An expression that
// cannot be evaluated disables the filter with its problem.
bool filterEnabled(const pluginapi::Pipl& pipl, const Document& document, std::string& reason);

// The same as a host tells the user: false with "the filter does not take this document: REASON".
bool checkDocument(const pluginapi::Pipl& pipl, const Document& document, std::string& problem);

}  // namespace velmora::host

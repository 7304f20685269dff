#pragma once

#include "automation/ModalScript.h"
#include "automation/Script.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora::host {

// A player of the actions into the filter's editing dialog, and into the About box; arm it before
// each call into the module.
automation::ModalScript filterDialogScript(std::vector<automation::Action> actions);
automation::ModalScript aboutBoxScript(std::vector<automation::Action> actions);

// The player of the script at `path` into the filter's editing dialog, its shots checked as
// outputs of the run: none is one of `inputs` (links followed) and each place takes a file. None,
// with `problem` one line naming the file ("FILE:LINE: ..." for a line), when it cannot be played.
std::optional<automation::ModalScript> openFilterDialogScript(const std::string& path,
                                                              const std::vector<std::string>& inputs,
                                                              std::string& problem);

}  // namespace velmora::host

#pragma once

#include "automation/ModalScript.h"
#include "automation/Script.h"

#include <string>
#include <vector>

namespace velmora::host {

// The script's actions, or on failure `problem`: "LINE: ..." for a line, or why the file cannot be
// read.
bool readSessionScript(const std::string& path, std::vector<automation::Action>& actions, std::string& problem);

// A player of the actions into the filter's editing dialog, and into the About box; arm it before
// each call into the module.
automation::ModalScript filterDialogScript(std::vector<automation::Action> actions);
automation::ModalScript aboutBoxScript(std::vector<automation::Action> actions);

}  // namespace velmora::host

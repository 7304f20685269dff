#pragma once

#include "platform/ui/ProgramStart.h"

#include <string>

namespace velmora::host {

// The toolkit's application of a host process, made before any module is loaded, as an editor's
// window system exists before its plug-ins: without any display the windows are made off screen
// (scripted sessions still run), and a named X display is checked first. Kept for the life of the
// process. False, with the problem, when it cannot be made.
bool makeHostApplication(int& argc, char** argv, std::string& problem);

// A host's own messages are one line each; the toolkit's are kept off standard error.
using ui::routeToolkitMessages;

}  // namespace velmora::host

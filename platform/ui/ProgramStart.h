#pragma once

// What a program of ours does in main() before the toolkit's application exists. A plug-in calls
// neither: the message handler and the display belong to its host.

#include <string>

namespace velmora::ui {

// Keeps the toolkit's messages, and those of the image libraries it reads through, off standard
// error unless VELMORA_DEBUG is set, so that our one line is the only one. A fatal one becomes
// "PROGRAM: the window system cannot go on: ..." and exit status 2 instead of an abort.
void routeToolkitMessages(const char* program);

// Chooses the offscreen platform when no display is named (the windows still exist, headless),
// and checks that a named X display answers, which the toolkit would otherwise find out by
// aborting. False, with the problem, when the application cannot be made.
bool prepareDisplay(std::string& problem);

// True when the environment names a display or a platform to show windows on.
bool displayNamed();

}  // namespace velmora::ui

#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmora::filterhost {

// `filterhost run PLUGIN INPUT -o OUTPUT [--rect X,Y,W,H] [--script FILE] [--times N]
// [--cutout FILE [--soft-edge [RADIUS]]]`, given the arguments after `run`. Returns 0 when the
// document was written (after OK or Cancel), 2 after one line `filterhost: FILE: problem` on
// `errors`, with nothing written.
int runFilterCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);

// `filterhost about PLUGIN [--script FILE]`: the plug-in's About box.
int runAboutCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);

}  // namespace velmora::filterhost

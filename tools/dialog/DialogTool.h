#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmora::dialogtool {

// velmora-dialog IMAGE [--script FILE] [-o MASK] [--cutout FILE [--soft-edge [RADIUS]]]: the editing
// dialog on an image file. After OK the mask and the cut-out are written (if asked for) and the
// result is 0; after Cancel nothing is written, "cancelled" is said and the result is 1; bad input
// or a failing script is one line on `errors` and 2.
int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);

}  // namespace velmora::dialogtool

#pragma once

#include "gimp/Procedures.h"

#include <string>

namespace velmora::gimp {

// One call: the drawable's area offered to the filter module as filterhost offers a document's,
// the dialog run, and the result written back. True on success (OK or Cancel); otherwise false
// with the problem, one line naming what it is about, and the image left as it was.
bool runMaskExtract(const Call& call, std::string& problem);

}  // namespace velmora::gimp

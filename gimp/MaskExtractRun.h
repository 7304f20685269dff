#pragma once

#include "gimp/Procedures.h"

#include <string>

namespace velmora::gimp {

// One call: the drawable's area offered to the filter module as filterhost offers a document's,
// the dialog run, and the result written back. Empty on success (OK or Cancel); otherwise the
// problem, one line naming what it is about, with the image left as it was.
std::string runMaskExtract(const Call& call);

}  // namespace velmora::gimp

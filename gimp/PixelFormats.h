#pragma once

#include <babl/babl.h>

namespace velmora::gimp {

// The filter's pixels: 8-bit, gamma-encoded (as files hold them) red, green, blue and maybe alpha.
inline const Babl* byteFormat(int planes) { return babl_format(planes == 4 ? "R'G'B'A u8" : "R'G'B' u8"); }

// The same in doubles, which hold every precision of a drawable exactly, so that what is kept of
// a pixel (its alpha) goes back as it was.
inline const Babl* exactFormat(int planes) { return babl_format(planes == 4 ? "R'G'B'A double" : "R'G'B' double"); }

// A layer mask's values, linear coverage.
inline const Babl* maskFormat() { return babl_format("Y u8"); }

}  // namespace velmora::gimp

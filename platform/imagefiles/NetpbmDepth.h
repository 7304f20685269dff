#pragma once

#include <string_view>

namespace velmora::imagefiles {

// The bits per channel a netpbm header with a maxval states (P2, P3, P5, P6): 8 up to maxval 255,
// 16 above. 0 for anything else, a header cut short included. The standard library only.
int netpbmDepth(std::string_view header);

}  // namespace velmora::imagefiles

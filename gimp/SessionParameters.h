#pragma once

#include <cstdint>
#include <vector>

namespace velmora::gimp {

// GIMP runs every call in a new process; the filter's parameter block is kept between them in
// GIMP's data of the session, as one editor process keeps it for its filters. Empty when this
// session has none yet.
std::vector<std::uint8_t> sessionParameterBlock();
void keepSessionParameterBlock(const std::vector<std::uint8_t>& block);

}  // namespace velmora::gimp

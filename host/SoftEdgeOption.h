#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velmora::host {

// `--soft-edge [RADIUS]` on a command line, with `next` the index of the argument after the
// option: an argument there that starts with a digit is the radius (and `next` moves past it),
// otherwise the default radius holds. None, with `problem` set, for a radius that is not a whole
// number in range.
std::optional<int> parseSoftEdgeOption(const std::vector<std::string>& arguments, std::size_t& next,
                                       std::string& problem);

// What a program says when --soft-edge comes without the cut-out it softens.
inline constexpr const char* kSoftEdgeWithoutCutout = "--soft-edge softens the cut-out: give --cutout FILE too";

}  // namespace velmora::host

#pragma once

#include <string_view>

namespace velmora::res {

// The text of an SVG file of art/, by file name, built into the library; empty for an unknown name.
std::string_view artFile(std::string_view name);

}  // namespace velmora::res

#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmora::filterhost {

// `filterhost info [--raw] PLUGIN`, given the arguments after `info`: prints the plug-in's
// decoded property list, one `key: value` line per property, or with --raw the `.pipl`
// section's bytes as one line of lowercase hexadecimal. The file is read as data, never loaded.
// Returns 0, or 2 after one line `filterhost: FILE: problem` on `errors` for a refused file or a
// usage mistake.
int runInfo(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);

}  // namespace velmora::filterhost

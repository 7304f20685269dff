#pragma once

#include <string>

namespace velmora::files {

// The path with the links of its last part followed, as far as they lead: the file that writing
// to `path` would replace. A path that is no link comes back as it is.
std::string resolveLinks(const std::string& path);

// Whether two paths name the same file: the same device and inode once links are followed, or,
// while one of them does not exist yet, the same place once written.
bool sameFile(const std::string& first, const std::string& second);

}  // namespace velmora::files

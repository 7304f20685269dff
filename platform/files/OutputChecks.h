#pragma once

#include <string>
#include <vector>

namespace velmora::files {

// An output of a run and the option that names it, for messages.
struct NamedOutput {
    std::string path;
    std::string option;
};

// True when no output is the same file as an input of the run or as another output, links
// followed; otherwise one line naming the output and the file it collides with.
bool checkOutputNames(const std::vector<NamedOutput>& outputs, const std::vector<std::string>& inputs,
                      std::string& problem);

// True when a file can be written at every output's place, as AtomicFile::open finds it (the
// unnamed file it opens leaves nothing behind); otherwise one line naming the output.
bool checkOutputPlaces(const std::vector<NamedOutput>& outputs, std::string& problem);

}  // namespace velmora::files

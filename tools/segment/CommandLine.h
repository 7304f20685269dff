#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::tool {

struct Options {
    std::string imagePath;
    std::string marksPath;
    std::string opsPath;
    std::string strengthsPath;
    std::string labelsPath;
    std::string maskPath;
    bool smoothing = false;
    bool timing = false;
    std::uint64_t maxGenerations = 100000;
};

enum class CommandLineResult { Run, Help, Error };

// Parses the arguments after the program name. On Error, `error` is one line naming the argument.
CommandLineResult parseCommandLine(const std::vector<std::string>& arguments, Options& options, std::string& error);

std::string usageText();

}  // namespace velmora::tool

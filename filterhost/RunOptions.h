#pragma once

#include "pluginapi/FilterRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora::filterhost {

struct RunOptions {
    std::string plugin;
    std::string input;
    std::string output;
    std::string script;
    std::string cutout;
    // The cut-out's soft edge: its band radius when asked for.
    std::optional<int> softEdge;
    // X, Y, W, H as given; none for the whole document.
    std::optional<std::vector<long>> rect;
    int times = 1;
    // The output may replace the input file.
    bool inPlace = false;
    // Print how long each step took.
    bool timing = false;
    // The memory a run may use, in gigabytes; unset takes what the machine has available.
    std::optional<double> memoryLimit;
};

// The options of `run` (with `about` only PLUGIN and --script are allowed); none, with the problem,
// when the arguments are not such options.
std::optional<RunOptions> parseRunOptions(const std::vector<std::string>& arguments, bool about, std::string& problem);

// The filtered area in a document of that size: the whole document, or the rectangle when it lies
// wholly inside; none, with the problem, when it does not.
std::optional<pluginapi::Rect16> filterArea(const RunOptions& options, std::int32_t width, std::int32_t height,
                                            std::string& problem);

}  // namespace velmora::filterhost

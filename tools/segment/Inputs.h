#pragma once

#include "image/ColorImage.h"
#include "tools/segment/CommandLine.h"
#include "tools/segment/OpsScript.h"

#include <string>
#include <vector>

namespace velmora::tool {

// Everything the run reads, checked in full before the engine starts.
struct Inputs {
    ColorImage image;  // format 2, rows top-down: engine row r is image row r
    ColorImage marks;  // format 1, same geometry
    std::vector<Op> ops;
};

enum class LoadResult { Loaded, BadInput, OutOfMemory };

// On failure `error` is one line naming the file and the problem.
LoadResult loadInputs(const Options& options, Inputs& inputs, std::string& error);

}  // namespace velmora::tool

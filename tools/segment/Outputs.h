#pragma once

#include "image/Raster.h"
#include "segment/Segmenter.h"
#include "tools/segment/CommandLine.h"

#include <string>

namespace velmora::tool {

// Refuses, before any work, output paths that cannot be written: a folder that does not exist or
// takes no new file, a path that is a folder, another non-regular file or read-only, the same file
// named by two outputs or as an input, links followed. `error` names the file.
bool checkOutputPaths(const Options& options, std::string& error);

// Writes every requested output to an unnamed file in its target's folder and renames them into
// place only when all were written and synced; on failure no target is touched and nothing is left.
bool writeOutputs(const Options& options, const Segmenter& engine, const Raster& labels, std::string& error);

}  // namespace velmora::tool

#pragma once

#include "image/Raster.h"
#include "segment/Segmenter.h"
#include "tools/segment/CommandLine.h"

#include <string>

namespace velmora::tool {

// Refuses, before any work, output paths that cannot be written: a folder that does not exist,
// a path that is a folder or another non-regular file, the same file named by two outputs.
// `error` names the file.
bool checkOutputPaths(const Options& options, std::string& error);

// Writes every requested output to a temporary beside its target and renames them into place
// only when all were written; on failure no target is touched and no temporary is left.
bool writeOutputs(const Options& options, const Segmenter& engine, const Raster& labels, std::string& error);

}  // namespace velmora::tool

// velmora-segment: segments an image from its marks without the dialog, optionally replays
// brush and generation operations, and writes the engine's strengths, labels and mask.

#include "platform/process/ExitStatus.h"
#include "platform/text/Printable.h"
#include "tools/segment/CommandLine.h"
#include "tools/segment/Inputs.h"
#include "tools/segment/Outputs.h"
#include "tools/segment/Run.h"

#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

namespace {

int fail(const std::string& message, int status) {
    std::fprintf(stderr, "velmora-segment: %s\n", message.c_str());
    return status;
}

int runTool(const std::vector<std::string>& arguments) {
    using namespace velmora::tool;
    using velmora::process::kExitFailed;
    using velmora::process::kExitOk;
    using velmora::process::kExitRefused;

    Options options;
    std::string error;
    switch (parseCommandLine(arguments, options, error)) {
    case CommandLineResult::Help: std::fputs(usageText().c_str(), stdout); return kExitOk;
    case CommandLineResult::Error: return fail(error + " (see --help)", kExitRefused);
    case CommandLineResult::Run: break;
    }
    if (!checkOutputPaths(options, error))
        return fail(error, kExitRefused);

    Inputs inputs;
    switch (loadInputs(options, inputs, error)) {
    case LoadResult::BadInput: return fail(error, kExitRefused);
    case LoadResult::OutOfMemory: return fail(error, kExitFailed);
    case LoadResult::Loaded: break;
    }

    SegmentRun run;
    if (!run.run(inputs.image, inputs.marks, inputs.ops, RunSettings{options.smoothing, options.maxGenerations}))
        return fail(velmora::text::printable(options.imagePath) + ": not enough memory to segment " +
                        std::to_string(inputs.image.width) + " x " + std::to_string(inputs.image.height) + " pixels",
                    kExitFailed);
    if (!writeOutputs(options, run.engine(), run.labels(), error))
        return fail(error, kExitFailed);

    std::printf("generations: %llu\npending: %d\n", static_cast<unsigned long long>(run.generations()), run.pending());
    if (options.timing)
        std::fprintf(stderr, "%s\n", timingLine(run.timings()).c_str());
    return std::fflush(stdout) == 0 ? kExitOk : kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return runTool(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::bad_alloc&) {
        return fail("out of memory", velmora::process::kExitFailed);
    } catch (const std::exception& exception) {
        return fail(exception.what(), velmora::process::kExitFailed);
    }
}

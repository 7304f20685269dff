// filterhost: a substitute image editor for filter plug-ins.

#include "filterhost/InfoCommand.h"
#include "filterhost/RunCommand.h"
#include "host/HostApplication.h"
#include "platform/process/ExitStatus.h"
#include "platform/ui/ProgramStart.h"

#include <iostream>
#include <new>
#include <system_error>
#include <string>
#include <vector>

namespace {

constexpr char kUsage[] =
    "usage: filterhost info [--raw] PLUGIN\n"
    "       filterhost about PLUGIN [--script FILE]\n"
    "       filterhost run PLUGIN INPUT -o OUTPUT [--rect X,Y,W,H] [--script FILE] [--times N] [--cutout FILE]\n"
    "                      [--in-place] [--memory-limit GB]\n";

int runCommand(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) {
        std::cerr << kUsage;
        return velmora::process::kExitRefused;
    }
    const std::string command = arguments.front();
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (command == "info")
        return velmora::filterhost::runInfo(rest, std::cout, std::cerr);
    if (command != "run" && command != "about") {
        std::cerr << "filterhost: unknown command '" << command << "'\n" << kUsage;
        return velmora::process::kExitRefused;
    }
    if (std::string problem; !velmora::host::makeHostApplication(argc, argv, problem)) {
        std::cerr << "filterhost: " << problem << '\n';
        return velmora::process::kExitRefused;
    }
    return command == "run" ? velmora::filterhost::runFilterCommand(rest, std::cout, std::cerr)
                            : velmora::filterhost::runAboutCommand(rest, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    velmora::ui::routeToolkitMessages("filterhost");
    // Outputs are written only at the end, through temporary files, so nothing is left half-written.
    try {
        return runCommand(argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << "filterhost: not enough memory to go on; nothing was written\n";
    } catch (const std::system_error& error) {
        std::cerr << "filterhost: " << error.what() << "; nothing was written\n";
    }
    return velmora::process::kExitRefused;
}

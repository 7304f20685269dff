#include "platform/process/ExitStatus.h"
#include "platform/ui/ProgramStart.h"
#include "tools/dialog/DialogTool.h"

#include <iostream>
#include <new>
#include <system_error>

int main(int argc, char** argv) {
    velmora::ui::routeToolkitMessages("velmora-dialog");
    // The mask is written only after OK, through a temporary file, so nothing is left half-written.
    try {
        return velmora::dialogtool::run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        std::cerr << "velmora-dialog: not enough memory to go on; nothing was written\n";
    } catch (const std::system_error& error) {
        std::cerr << "velmora-dialog: " << error.what() << "; nothing was written\n";
    }
    return velmora::process::kExitRefused;
}

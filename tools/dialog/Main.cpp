#include "platform/ui/ProgramStart.h"
#include "tools/dialog/DialogTool.h"

#include <iostream>

int main(int argc, char** argv) {
    velmora::ui::routeToolkitMessages("velmora-dialog");
    return velmora::dialogtool::run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}

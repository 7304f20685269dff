#include "tools/dialog/DialogTool.h"

#include <iostream>

int main(int argc, char** argv) {
    return velmora::dialogtool::run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}

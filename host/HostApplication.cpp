#include "host/HostApplication.h"

#include "platform/ui/ProgramStart.h"

#include <QApplication>

namespace velmora::host {

bool makeHostApplication(int& argc, char** argv, std::string& problem) {
    if (!ui::prepareDisplay(problem))
        return false;
    // Never destroyed: destroying it stops the toolkit's helper threads (its image conversions run
    // on a pool of them), whose last clean-up can still be running when the process exits, and a
    // leak checker then reports the thread's data as lost.
    new QApplication(argc, argv);
    return true;
}

}  // namespace velmora::host

#include "bench/peers/ResidentPeak.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace velmora::peers {

namespace {

// A "Name:   1234 kB" line of /proc/self/status, in kilobytes; 0 when missing.
std::size_t statusKilobytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, name.size(), name) == 0 && line.size() > name.size() && line[name.size()] == ':')
            return std::stoull(line.substr(name.size() + 1));
    return 0;
}

}  // namespace

bool ResidentPeak::start() {
    malloc_trim(0);
    {
        std::ofstream clear("/proc/self/clear_refs");
        if (!(clear << "5" << std::flush))
            return false;
    }
    m_startKilobytes = statusKilobytes("VmRSS");
    return m_startKilobytes != 0;
}

std::size_t ResidentPeak::growth() const {
    const std::size_t peak = statusKilobytes("VmHWM");
    return peak > m_startKilobytes ? 1024 * (peak - m_startKilobytes) : 0;
}

}  // namespace velmora::peers

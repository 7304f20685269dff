#include "bench/peers/OneCore.h"

#include <sched.h>

namespace velmora::peers {

bool pinToOneCore() {
    const int processor = sched_getcpu();
    if (processor < 0)
        return false;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(static_cast<unsigned>(processor), &set);
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

}  // namespace velmora::peers

#include "image/RowBands.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

// The address space this process maps now, in bytes.
rlim_t mappedBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line);
        std::string key;
        rlim_t kilobytes = 0;
        if (fields >> key >> kilobytes && key == "VmSize:")
            return kilobytes * 1024;
    }
    return 0;
}

// Under an address-space limit that leaves no room for a thread's stack, the bands that helpers
// would have run run on the calling thread: every row once, nothing left undone, no abort.
TEST(RowBands, BandsWhoseThreadsCannotBeCreatedRunOnTheCallingThread) {
    if (usableProcessors() < 2)
        GTEST_SKIP() << "one processor: no helper threads to fail";
    constexpr std::int32_t kWidth = 2048;
    constexpr std::int32_t kHeight = 2048;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::vector<int> visits(kHeight, 0);
        const rlimit tight{mappedBytes() + (rlim_t{1} << 20), RLIM_INFINITY};
        if (::setrlimit(RLIMIT_AS, &tight) != 0)
            ::_exit(3);
        forEachRowBand(kWidth, kHeight, [&visits](std::int32_t first, std::int32_t end) {
            for (std::int32_t row = first; row < end; ++row)
                ++visits[static_cast<std::size_t>(row)];
        });
        for (const int count : visits)
            if (count != 1)
                ::_exit(1);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended on signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace velmora

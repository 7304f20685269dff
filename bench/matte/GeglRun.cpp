#include "bench/matte/GeglRun.h"

#include <chrono>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora::matte {

GeglRun runGegl(const std::string& operation, const std::string& image, const std::string& trimap,
                const std::string& output, double timeout) {
    std::vector<std::string> words{"gegl", image, "-o", output};
    if (!operation.empty())
        words.insert(words.end(), {"--", operation, "aux=[", "gegl:load", "path=" + trimap, "]"});
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        // GEGL's own warnings (leaked buffers at exit) are not the benchmark's output.
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        ::execvp("gegl", argv.data());
        ::_exit(127);
    }
    GeglRun run;
    if (child < 0)
        return run;
    int status = 0;
    rusage usage{};
    for (;;) {
        if (::wait4(child, &status, WNOHANG, &usage) == child)
            break;
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > timeout) {
            ::kill(child, SIGKILL);
            ::wait4(child, &status, 0, &usage);
            run.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakBytes = static_cast<std::size_t>(usage.ru_maxrss) * 1024;
    run.finished = !run.timedOut && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

}  // namespace velmora::matte

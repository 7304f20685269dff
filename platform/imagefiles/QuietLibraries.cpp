#include "platform/imagefiles/QuietLibraries.h"

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace velmora::imagefiles {

QuietLibraries::QuietLibraries() {
    const char* debug = std::getenv("VELMORA_DEBUG");
    if (debug != nullptr && *debug != '\0')
        return;
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0)
        return;
    std::fflush(stderr);
    m_savedError = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (m_savedError >= 0)
        ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
}

QuietLibraries::~QuietLibraries() {
    if (m_savedError < 0)
        return;
    std::fflush(stderr);
    ::dup2(m_savedError, STDERR_FILENO);
    ::close(m_savedError);
}

}  // namespace velmora::imagefiles

#include "platform/files/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace velmora::files {

namespace {

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "";
}

}  // namespace

std::optional<int> openInputFile(const std::string& path, std::string& problem) {
    // NOTE: without O_NONBLOCK, open() of a FIFO waits for a writer; the type is checked on the
    // open descriptor, so that nothing can be swapped in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        problem = std::string("cannot open: ") + std::strerror(errno);
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const std::string kind = kindOf(status.st_mode);
        problem = kind.empty() ? "not a regular file" : "not a regular file but " + kind;
        ::close(fd);
        return std::nullopt;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool readInputFile(const std::string& path, std::size_t largest, std::string& bytes, std::string& problem) {
    const std::optional<int> opened = openInputFile(path, problem);
    if (!opened)
        return false;
    const int fd = *opened;
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            problem = std::string("read error: ") + std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (got == 0)
            break;
        if (static_cast<std::size_t>(got) > largest - text.size()) {
            problem = "larger than the " + std::to_string(largest) + " bytes allowed";
            ::close(fd);
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    bytes = std::move(text);
    return true;
}

}  // namespace velmora::files

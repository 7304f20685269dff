#include "platform/imagefiles/ReadProblem.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::imagefiles {

namespace {

// Empty when the file opens for reading and holds bytes. Opened without blocking, so that a FIFO
// without a writer does not hang the diagnosis.
std::string fileProblem(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? "no such file" : std::string("cannot open: ") + std::strerror(errno);
    struct stat status {};
    const bool known = ::fstat(fd, &status) == 0;
    ::close(fd);
    if (!known)
        return std::string("cannot open: ") + std::strerror(errno);
    if (S_ISDIR(status.st_mode))
        return "is a folder";
    if (!S_ISREG(status.st_mode))
        return "not a regular file";
    if (status.st_size == 0)
        return "the file is empty";
    return {};
}

}  // namespace

std::string readProblem(const std::string& path, const QImageReader& reader) {
    if (std::string problem = fileProblem(path); !problem.empty())
        return problem;
    switch (reader.error()) {
    case QImageReader::UnsupportedFormatError: return "not an image in a format we read";
    case QImageReader::InvalidDataError:
    case QImageReader::UnknownError: return "the image data cannot be decoded (the file is damaged or cut short)";
    case QImageReader::FileNotFoundError:
    case QImageReader::DeviceError: return "cannot read the file";
    }
    return "cannot read the image";
}

}  // namespace velmora::imagefiles

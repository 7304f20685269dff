#include "platform/files/AtomicFile.h"

#include "platform/files/FileIdentity.h"
#include "platform/text/Printable.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::files {

namespace {

constexpr std::size_t kBufferBytes = std::size_t{1} << 20;
constexpr mode_t kNewFileMode = 0666;

std::string folderOf(const std::string& target) {
    const std::filesystem::path path(target);
    return path.has_parent_path() ? path.parent_path().string() : std::string(".");
}

// A name beside the target that no other writer of this process or another one picks; the
// leading dot keeps it out of ordinary listings for the moment it exists.
std::string hiddenName(const std::string& target) {
    // Each process numbers its names from a shared counter, so two files never collide.
    static std::atomic<unsigned> counter{0};
    const std::filesystem::path path(target);
    std::string name = ".";
    name += path.filename().string();
    name += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return (path.parent_path() / name).string();
}

// False, with why, when the target cannot be replaced. A rename would replace a pipe or a device
// rather than write to it; a read-only file says it is not to be replaced, even to a user who could.
bool checkReplaceable(const std::string& target, std::string& problem) {
    struct stat status {};
    if (::lstat(target.c_str(), &status) != 0)
        return true;
    if (S_ISDIR(status.st_mode))
        problem = "is a folder";
    else if (!S_ISREG(status.st_mode))
        problem = "is not a regular file";
    else if ((status.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
        problem = "is read-only";
    else
        return true;
    return false;
}

}  // namespace

AtomicFile::~AtomicFile() { discard(); }

std::string AtomicFile::fail(const char* what, int code) {
    m_failed = true;
    return text::printable(m_path) + ": " + what + ": " + std::strerror(code);
}

bool AtomicFile::open(const std::string& path, std::string& error) {
    discard();
    m_path = path;
    m_target = resolveLinks(path);
    m_failed = false;
    m_finished = false;
    if (std::string problem; !checkReplaceable(m_target, problem)) {
        error = text::printable(path) + ": " + problem;
        return false;
    }
    const std::string folder = folderOf(m_target);
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        error = text::printable(path) + ": folder '" + text::printable(folder) + "' does not exist";
        return false;
    }
    if (!openUnnamed(folder, error))
        return false;
    // A replaced file keeps its permissions.
    if (::stat(m_target.c_str(), &status) == 0 && ::fchmod(m_fd, status.st_mode & 07777) != 0) {
        error = fail("cannot set the file's permissions", errno);
        discard();
        return false;
    }
    m_buffer.clear();
    m_buffer.reserve(kBufferBytes);
    return true;
}

bool AtomicFile::openUnnamed(const std::string& folder, std::string& error) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode);
    if (fd >= 0) {
        m_fd = fd;
        return true;
    }
    // Some file systems (network ones among them) have no unnamed files.
    if (errno == EOPNOTSUPP || errno == EISDIR)
        return openNamed(error);
    error = fail("cannot create a file in its folder", errno);
    return false;
}

bool AtomicFile::openNamed(std::string& error) {
    for (int tries = 0; tries < 100; ++tries) {
        std::string candidate = hiddenName(m_target);
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (fd >= 0) {
            m_fd = fd;
            m_staged = std::move(candidate);
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    error = fail("cannot create a file in its folder", errno);
    return false;
}

bool AtomicFile::flushBuffer(std::string& error) {
    const char* data = m_buffer.data();
    std::size_t left = m_buffer.size();
    while (left > 0) {
        const ssize_t written = ::write(m_fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error = fail("write error", errno);
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    m_buffer.clear();
    return true;
}

bool AtomicFile::write(const void* data, std::size_t size, std::string& error) {
    if (m_fd < 0 || m_failed || m_finished) {
        error = text::printable(m_path) + ": write error: file is not open";
        return false;
    }
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const std::size_t room = kBufferBytes - m_buffer.size();
        const std::size_t chunk = size < room ? size : room;
        m_buffer.insert(m_buffer.end(), bytes, bytes + chunk);
        bytes += chunk;
        size -= chunk;
        if (m_buffer.size() == kBufferBytes && !flushBuffer(error))
            return false;
    }
    return true;
}

bool AtomicFile::finish(std::string& error) {
    if (m_finished)
        return true;
    if (m_fd < 0 || m_failed) {
        error = text::printable(m_path) + ": write error: file is not open";
        return false;
    }
    if (!flushBuffer(error))
        return false;
    // The sync reports what the file system only found out after the writes returned.
    if (::fsync(m_fd) != 0) {
        error = fail("write error", errno);
        return false;
    }
    m_finished = true;
    return true;
}

bool AtomicFile::stage(std::string& error) {
    if (!finish(error))
        return false;
    if (m_staged.empty()) {
        const std::string descriptor = "/proc/self/fd/" + std::to_string(m_fd);
        for (int tries = 0; tries < 100 && m_staged.empty(); ++tries) {
            std::string candidate = hiddenName(m_target);
            if (::linkat(AT_FDCWD, descriptor.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
                ::linkat(m_fd, "", AT_FDCWD, candidate.c_str(), AT_EMPTY_PATH) == 0)
                m_staged = std::move(candidate);
            else if (errno != EEXIST)
                break;
        }
        if (m_staged.empty()) {
            error = fail("cannot name the file in its folder", errno);
            return false;
        }
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        error = fail("write error", errno);
        return false;
    }
    return true;
}

bool AtomicFile::commit(std::string& error) {
    if (m_staged.empty() || m_fd >= 0) {
        if (!stage(error))
            return false;
    }
    if (std::rename(m_staged.c_str(), m_target.c_str()) != 0) {
        error = fail("cannot put the file in place", errno);
        return false;
    }
    m_staged.clear();
    return true;
}

void AtomicFile::discard() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_staged.empty()) {
        ::unlink(m_staged.c_str());
        m_staged.clear();
    }
    m_buffer.clear();
}

bool commitTogether(const std::vector<AtomicFile*>& files, std::string& error) {
    for (AtomicFile* file : files)
        if (!file->stage(error))
            return false;
    for (AtomicFile* file : files)
        if (!file->commit(error))
            return false;
    return true;
}

}  // namespace velmora::files

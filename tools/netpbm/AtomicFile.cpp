#include "tools/netpbm/AtomicFile.h"

#include "platform/text/Printable.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace velmora::netpbm {

namespace {

constexpr std::size_t kBufferBytes = std::size_t{1} << 20;

// A name beside the target that no other writer of this process or another one picks; the
// leading dot keeps it out of ordinary listings while it exists.
std::string temporaryName(const std::string& path, unsigned attempt) {
    const std::filesystem::path target(path);
    std::string name = ".";
    name += target.filename().string();
    name += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    return (target.parent_path() / name).string();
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
    m_failed = false;
    // Each process numbers its temporaries from a shared counter, so two open files never collide.
    static std::atomic<unsigned> counter{0};
    for (unsigned tries = 0; tries < 100; ++tries) {
        std::string candidate = temporaryName(path, counter++);
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_fd = fd;
            m_temporary = std::move(candidate);
            m_buffer.clear();
            m_buffer.reserve(kBufferBytes);
            return true;
        }
        if (errno != EEXIST) {
            error = fail("cannot create a temporary file in its folder", errno);
            return false;
        }
    }
    error = fail("cannot create a temporary file in its folder", EEXIST);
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
    if (m_fd < 0 || m_failed) {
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

bool AtomicFile::close(std::string& error) {
    if (m_fd < 0) {
        if (m_temporary.empty() || m_failed) {
            error = text::printable(m_path) + ": write error: file is not open";
            return false;
        }
        return true;
    }
    const bool flushed = flushBuffer(error);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && flushed) {
        error = fail("write error", errno);
        return false;
    }
    return flushed;
}

bool AtomicFile::commit(std::string& error) {
    if (!close(error))
        return false;
    if (std::rename(m_temporary.c_str(), m_path.c_str()) != 0) {
        error = fail("cannot put the file in place", errno);
        return false;
    }
    m_temporary.clear();
    return true;
}

void AtomicFile::discard() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
    m_buffer.clear();
}

}  // namespace velmora::netpbm

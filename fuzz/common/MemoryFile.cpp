#include "fuzz/common/MemoryFile.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace velmora::fuzz {

MemoryFile::MemoryFile(const std::uint8_t* data, std::size_t size) {
    m_fd = ::memfd_create("fuzz-input", MFD_CLOEXEC);
    if (m_fd < 0) {
        std::perror("memfd_create");
        std::abort();
    }
    for (std::size_t written = 0; written < size;) {
        const ssize_t got = ::write(m_fd, data + written, size - written);
        if (got <= 0) {
            std::perror("write");
            std::abort();
        }
        written += static_cast<std::size_t>(got);
    }
    // Opening this path opens the file anew, at its start, as a parser opening a path does.
    m_path = "/proc/self/fd/" + std::to_string(m_fd);
}

MemoryFile::~MemoryFile() { ::close(m_fd); }

}  // namespace velmora::fuzz

#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velmora::netpbm {

// An output file written under a temporary name in its target's folder and put in place by a
// rename, so the target is never seen half-written. Until commit the target is untouched; a file
// that is destroyed or discarded before commit removes its temporary.
//
// Every failing operation returns false and sets `error` to one line naming the target.
class AtomicFile {
public:
    AtomicFile() = default;
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool open(const std::string& path, std::string& error);
    bool write(const void* data, std::size_t size, std::string& error);
    // Flushes and closes the temporary; the target is still untouched.
    bool close(std::string& error);
    // Closes the temporary if still open, then renames it over the target.
    bool commit(std::string& error);
    // Removes the temporary; the target is left as it was.
    void discard();

    const std::string& path() const { return m_path; }
    const std::string& temporaryPath() const { return m_temporary; }

private:
    bool flushBuffer(std::string& error);
    std::string fail(const char* what, int code);

    std::string m_path;
    std::string m_temporary;
    std::vector<char> m_buffer;
    int m_fd = -1;
    bool m_failed = false;
};

}  // namespace velmora::netpbm

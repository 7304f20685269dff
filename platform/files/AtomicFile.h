#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velmora::files {

// An output file written in full before it replaces its target. The data goes to an unnamed
// file in the target's folder, so that a process killed while writing leaves nothing behind;
// every write, the final flush and the sync to the disk are checked, and only then is the file
// named beside the target and renamed over it. A link as the target is followed: the file it
// names is replaced. Until commit the target is untouched; a file that is destroyed or discarded
// before commit leaves no trace.
//
// open refuses a target that is a folder, another non-regular file (a pipe, a device) or
// read-only, and a folder that does not exist or takes no new file.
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
    // Writes out the buffer and syncs the data to the disk; the target is still untouched.
    bool finish(std::string& error);
    // Finishes, then gives the data a hidden name beside the target; the target is still untouched.
    bool stage(std::string& error);
    // Stages if not yet done, then renames the data over the target.
    bool commit(std::string& error);

    const std::string& path() const { return m_path; }

private:
    // Drops the data; the target is left as it was.
    void discard();
    bool openUnnamed(const std::string& folder, std::string& error);
    bool openNamed(std::string& error);
    bool flushBuffer(std::string& error);
    std::string fail(const char* what, int code);

    std::string m_path;    // as given, for messages
    std::string m_target;  // with links followed
    std::string m_staged;  // the hidden name, once the data has one
    std::vector<char> m_buffer;
    int m_fd = -1;
    bool m_failed = false;
    bool m_finished = false;
};

// Commits the files as one: all are finished and staged before the first target is replaced, so
// that a full disk or any other failure leaves every target as it was.
bool commitTogether(const std::vector<AtomicFile*>& files, std::string& error);

}  // namespace velmora::files

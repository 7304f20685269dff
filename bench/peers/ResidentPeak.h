#pragma once

#include <cstddef>

namespace velmora::peers {

// How far a stretch of work grew the process's resident set: the kernel's peak resident size
// (VmHWM) after it, less the resident size at its start, where the peak is reset to the current
// size (clear_refs 5). Memory reserved but never touched does not count.
class ResidentPeak {
public:
    // Hands the heap's free memory back to the system first, so that the work gets fresh pages
    // as a new process would and reusing them cannot hide its needs. False when the peak cannot
    // be reset.
    bool start();
    // Bytes by which the peak since start() exceeds the resident size at start().
    std::size_t growth() const;

private:
    std::size_t m_startKilobytes = 0;
};

}  // namespace velmora::peers

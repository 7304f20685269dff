#pragma once

namespace velmora::imagefiles {

// While alive, standard error points nowhere unless VELMORA_DEBUG is set: the image libraries
// under the toolkit print some of their errors themselves ("libpng error: Read Error"), past its
// message handler, and the reader's or writer's failure is reported in our own line instead.
class QuietLibraries {
public:
    QuietLibraries();
    ~QuietLibraries();
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;

private:
    int m_savedError = -1;
};

}  // namespace velmora::imagefiles

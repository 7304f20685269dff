#pragma once

#include <cstddef>
#include <string>

namespace velmora::matte {

// How a run of the `gegl` command went: its wall time and the peak resident size of its process
// (image files read and written, and GEGL's start, included).
struct GeglRun {
    bool finished = false;  // exited with status 0 within the time allowed
    bool timedOut = false;
    double seconds = 0;
    std::size_t peakBytes = 0;
};

// `gegl IMAGE -o OUTPUT -- OPERATION aux=[ gegl:load path=TRIMAP ]`, or without an operation
// (empty) the bare read and write; killed after `timeout` seconds.
GeglRun runGegl(const std::string& operation, const std::string& image, const std::string& trimap,
                const std::string& output, double timeout);

}  // namespace velmora::matte

#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace velmora::files {

// The most a script or an ops file may hold: far more than any session or replay needs.
inline constexpr std::size_t kLargestTextFile = std::size_t{16} << 20;

// Opens a file to read without waiting on it: what is not a regular file (a FIFO, a device, a
// folder) is refused before anything is read, so that a FIFO without a writer never blocks.
// The descriptor, or none with the problem (without the path).
std::optional<int> openInputFile(const std::string& path, std::string& problem);

// The whole of a regular file of at most `largest` bytes. False with the problem otherwise.
bool readInputFile(const std::string& path, std::size_t largest, std::string& bytes, std::string& problem);

}  // namespace velmora::files

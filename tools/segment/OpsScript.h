#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::tool {

enum class OpKind { Evolve, Rest, Smoothing, Hard, Soft, Boundary };

// One line of an ops script. Unused fields stay 0.
struct Op {
    OpKind kind = OpKind::Rest;
    std::int32_t count = 0;     // evolve: generations
    bool on = false;            // smoothing
    std::int32_t x = 0;         // brushes: column
    std::int32_t y = 0;         // brushes: row
    std::int32_t button = 0;    // hard, soft: 1 left, 0 right
    std::int32_t radius = 0;    // brushes
    std::int32_t pressure = 0;  // boundary
    std::int32_t line = 0;      // 1-based line in the script

    bool operator==(const Op&) const = default;
};

// Parses a whole script. On failure returns false and sets `error` to one line
// "NAME:LINE: problem", NAME being `fileName`.
bool parseOps(std::string_view text, const std::string& fileName, std::vector<Op>& ops, std::string& error);

// Reads and parses the script at `path`; errors name the file as parseOps does.
bool readOpsFile(const std::string& path, std::vector<Op>& ops, std::string& error);

}  // namespace velmora::tool

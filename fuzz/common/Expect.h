#pragma once

#include <cstdio>
#include <cstdlib>

namespace velmora::fuzz {

// A broken promise of the parser under test is a finding like a crash, in every build type.
inline void expect(bool condition, const char* promise) {
    if (condition)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

}  // namespace velmora::fuzz

#pragma once

#include <cstdint>

namespace velmora {

// A callback into a fixed member of its owner, with up to three integer arguments. They are
// pointer-sized, since some callers pass a device context or a window through them.
class ViewListener {
public:
    virtual ~ViewListener() = default;
    virtual void invoke(std::intptr_t a, std::intptr_t b, std::intptr_t c) = 0;
};

}  // namespace velmora

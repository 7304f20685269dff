#pragma once

#include <cstdint>

namespace velmora {

// A callback into a fixed member of its owner, with up to three integer arguments.
class ViewListener {
public:
    virtual ~ViewListener() = default;
    virtual void invoke(std::int32_t a, std::int32_t b, std::int32_t c) = 0;
};

}  // namespace velmora

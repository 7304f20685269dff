#pragma once

namespace velmora {

// The common polymorphic root of rasters and the engine.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;
};

}  // namespace velmora

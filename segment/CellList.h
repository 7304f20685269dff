#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace velmora {

struct CellPos {
    std::int32_t row;
    std::int32_t column;

    bool operator==(const CellPos&) const = default;
};

// Leaves new elements default-initialised, so sizing a list to a whole image costs no writes:
// entries beyond the engine's count are never read.
template <typename T>
class DefaultInitAllocator : public std::allocator<T> {
public:
    template <typename U>
    struct rebind {
        using other = DefaultInitAllocator<U>;
    };
    using std::allocator<T>::allocator;

    template <typename U>
    void construct(U* place) noexcept {
        ::new (static_cast<void*>(place)) U;
    }
    template <typename U, typename... Args>
    void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

// A queued cell, as its index into the engine's maps (tile by tile, see SegmenterCells.h): half the
// memory of a (row, column) pair, which matters at full capacity on large images.
using CellIndex = std::uint32_t;
using CellList = std::vector<CellIndex, DefaultInitAllocator<CellIndex>>;

}  // namespace velmora

#include "image/Grid.h"

#include <algorithm>
#include <cstring>

namespace velmora {

void Grid::copyCells(const Grid& source) {
    if (source.width != width || source.height != height || !valid || !source.valid)
        return;
    // Never past our own block, should a caller pass a grid of another format or depth.
    std::memcpy(block(), source.block(), std::min(source.blockBytes(), blockBytes()));
}

}  // namespace velmora

#pragma once

namespace velmora::bench {

// Undo and redo of one stroke, highlighter and hard brush, on the 12-megapixel scene.
void registerUndoBenchmarks();

}  // namespace velmora::bench

#pragma once

#include "bench/scene/Scene.h"

namespace velmora::scene::detail {

// Writes scene.marks from scene.truth as a user would paint them: highlighter dabs of the given
// radius on every pixel beside the true outline, then fill over the object's unhighlighted pixels.
void paintMarks(Scene& scene, std::int32_t radius);

}  // namespace velmora::scene::detail

#pragma once

namespace velmora::peers {

// Keeps the whole process on the processor it runs on now. OpenCV is told to use one thread,
// but the engine's whole-image passes start helper threads of their own on large images; pinned,
// every method gets one core. False when the system refuses.
bool pinToOneCore();

}  // namespace velmora::peers

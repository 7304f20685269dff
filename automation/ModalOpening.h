#pragma once

#include <functional>

namespace velmora::automation {

// Calls `then` once `isOpen` holds (asked every few milliseconds) and what the dialog posted while
// opening, its first layout among it, has been delivered. Call it before the modal run starts:
// `then` runs inside the run's event loop.
void whenModalOpen(std::function<bool()> isOpen, std::function<void()> then);

}  // namespace velmora::automation

#pragma once

#include "platform/ui/Window.h"

#include <cstdint>
#include <string>

namespace velmora::automation {

// The generations the dialog has published as run so far; 0 when it publishes none.
std::int64_t publishedGenerations(const ui::Window& dialog);

// Returns at once when the dialog's run is not active; otherwise runs the event loop until more
// than `generationsBefore` generations have run and nothing is pending. A problem, or empty.
std::string waitForRest(const ui::Window& dialog, std::int64_t generationsBefore);

}  // namespace velmora::automation

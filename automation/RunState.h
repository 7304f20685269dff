#pragma once

#include <cstdint>
#include <string>

class QWidget;

namespace velmora::automation {

// The generations the dialog has published as run so far; 0 when it publishes none.
std::int64_t publishedGenerations(const QWidget& dialog);

// Returns at once when the dialog's run is not active; otherwise runs the event loop until more
// than `generationsBefore` generations have run and nothing is pending. False, with the problem,
// when it does not come to rest in time.
bool waitForRest(const QWidget& dialog, std::int64_t generationsBefore, std::string& problem);

}  // namespace velmora::automation

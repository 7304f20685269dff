#pragma once

// Private to platform/ui: the dialog keys (Esc, Enter, Tab, Alt+F4) for key messages that the
// application object let through.

#include "platform/ui/Message.h"

namespace velmora::ui {

// True when the key was a dialog key of the message window's dialog and has been acted on.
bool handleDialogKey(const Message& message, bool shift);

}  // namespace velmora::ui

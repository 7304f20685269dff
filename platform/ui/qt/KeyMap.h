#pragma once

// Private to platform/ui: toolkit keys as virtual-key codes. Includes Qt.

class QKeyEvent;

namespace velmora::ui {

// The virtual-key code of a key event (shifted US-layout symbols give their unshifted key, keypad
// keys their keypad codes); 0 for keys that have none.
unsigned virtualKeyOf(const QKeyEvent& event);

}  // namespace velmora::ui

#pragma once

#include "platform/gdi/Color.h"

#include <functional>

namespace velmora::ui {

class Window;

// Lets the user pick a colour, starting from `color`, in a modal picker owned by `owner`. True with
// the chosen colour in `color`; false, with `color` unchanged, when the user cancels.
bool chooseColor(Window* owner, gdi::ColorRef& color);

using ColorPickerFunction = std::function<bool(Window* owner, gdi::ColorRef& color)>;
// Tests replace the picker; an empty function puts the toolkit's own picker back.
void setColorPicker(ColorPickerFunction picker);

}  // namespace velmora::ui

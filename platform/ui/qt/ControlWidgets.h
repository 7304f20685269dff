#pragma once

// Private to platform/ui: the toolkit widgets behind the controls. Includes Qt.

#include "WindowImpl.h"

#include "platform/ui/DialogTemplate.h"

#include <string_view>

namespace velmora::ui {

// Creates the control's widget under `parent` and attaches it to `control`; `rect` is the window
// rectangle in the parent's client coordinates. Sends no notification.
bool createControlWindow(Window& control, ControlClass controlClass, std::string_view text, std::uint32_t style,
                         std::uint32_t exStyle, const Rect& rect, Window* parent, int id);

// Puts the window's text and font on its widget.
void applyTextToWidget(WindowImpl& impl);
void applyFontToWidget(WindowImpl& impl);

// Asks the parent for the colours and font of a static or a check box, and puts them on the widget,
// just before the widget paints.
void applyControlColors(WindowImpl& impl);

// The window height a control takes for a requested one (a combo box keeps its own height; the rest
// of the request is how far its list drops).
int controlHeightFor(WindowImpl& impl, int requested);

// Whether mouse messages pass through the control to the window below (statics without SS_NOTIFY,
// group boxes).
bool isMouseTransparent(const WindowImpl& impl);

// Controls that keep the mouse while a button is held on them (push buttons, check boxes, scroll
// bars, the size grip).
bool capturesWhilePressed(const WindowImpl& impl);

// Sends WM_COMMAND with the notification to the control's parent.
void notifyParent(Window& control, unsigned code);

}  // namespace velmora::ui

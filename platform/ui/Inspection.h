#pragma once

#include "Window.h"

#include <string_view>

class QObject;
class QWidget;

namespace velmora::ui {

// For automation, which works on the toolkit side: the widget a window's published values live on
// (whose object name is the window's id), or null without a window.
QWidget* toolkitWidget(const Window& window);

// The function published under `name` on that widget; empty when there is none. Works across
// modules (a host's automation reading a plug-in's windows): the property holds the function's
// address, and both sides are built from these same headers.
InspectionFunction inspectedFunction(const QObject& object, std::string_view name);

// Every dialog publishes this: false from its creation, true once endDialog has been called.
inline constexpr char kDialogEndingProperty[] = "dialogEnding";

// The property of a window's widget that holds its client-area widget (a QObject*).
inline constexpr char kClientAreaProperty[] = "clientArea";

}  // namespace velmora::ui

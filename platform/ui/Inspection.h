#pragma once

#include "Window.h"

#include <string_view>

class QObject;
class QWidget;

namespace velmora::ui {

// For automation, which works on the toolkit side: the widget a window's published values live on
// (whose object name is the window's id), or null without a window.
QWidget* toolkitWidget(const Window& window);

// The function published under `name` on that widget; empty when there is none.
InspectionFunction inspectedFunction(const QObject& object, std::string_view name);

}  // namespace velmora::ui

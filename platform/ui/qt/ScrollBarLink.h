#pragma once

// Private to platform/ui: keeps a scroll bar's state and its toolkit widget in step. Includes Qt.

#include "WindowImpl.h"

#include <functional>

class QScrollBar;

namespace velmora::ui {

// Applies the fields the mask names, keeps the position inside the range, and decides whether the
// bar is needed (its range exceeds its page). Returns the position.
int updateScrollState(ScrollBarState& state, const ScrollInfo& info);

// Shows the state on the widget without the widget reporting anything.
void showScrollState(const ScrollBarState& state, ScrollBarWidget& widget);

// Reports the user's actions on the widget as scroll codes and positions; the widget stays where
// the state says until the report's receiver moves it.
void reportScrollActions(QScrollBar& widget, std::function<ScrollBarState*()> state,
                         std::function<void(unsigned code, int position)> report);

}  // namespace velmora::ui

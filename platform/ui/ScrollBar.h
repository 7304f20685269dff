#pragma once

#include "Window.h"

namespace velmora::ui {

// A scroll-bar control (SBS_HORZ, SBS_VERT), reporting the user's actions to its parent with
// WM_HSCROLL or WM_VSCROLL, or, with SBS_SIZEGRIP, the grip that resizes its top-level window.
class ScrollBar : public Window {
public:
    bool create(std::uint32_t style, const Rect& rect, Window* parent, int id);

    int setScrollInfo(const ScrollInfo& info, bool redraw = true);
    bool getScrollInfo(ScrollInfo& info) const;
    int setScrollPos(int position, bool redraw = true);
    int getScrollPos() const;
};

}  // namespace velmora::ui

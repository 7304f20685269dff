#pragma once

#include "Window.h"

namespace velmora::ui {

class Icon;

// Static texts, frames and pictures. Without SS_NOTIFY a static is transparent to the mouse: its
// messages go to the window below. With SS_NOTIFY a click sends STN_CLICKED to the parent.
// Before it paints its text, a static asks its parent for colours and font with WM_CTLCOLORSTATIC.
class Static : public Window {
public:
    bool create(std::string_view text, std::uint32_t style, const Rect& rect, Window* parent, int id = IDC_STATIC);

    const Icon* setIcon(const Icon* icon);
};

}  // namespace velmora::ui

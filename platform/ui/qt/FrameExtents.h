#pragma once

// Private to platform/ui: the window manager's frame around a top-level window.

class QWidget;

namespace velmora::ui {

// How far a window manager's frame reaches beyond the client area on each side.
struct FrameExtents {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The frame the window manager will put around `window`, asked for before the window is mapped.
// Zero without a window manager, headless, or when the manager does not answer in time. A window's
// rectangle is its client area grown by this, fixed for the window's life, so that frames the
// manager adds or changes later never make window and client rectangles disagree.
FrameExtents requestFrameExtents(QWidget& window);

}  // namespace velmora::ui

#pragma once

namespace velmora {

namespace ui {
class Window;
}

// Anchor flags of a layout entry. The same bits name the window edges that moved in a pass.
inline constexpr int AnchorTop = 16;
inline constexpr int AnchorBottom = 32;
inline constexpr int AnchorLeft = 64;
inline constexpr int AnchorRight = 128;
// The background erase paints under the control instead of leaving its rectangle out.
inline constexpr int AnchorPaintThrough = 0x2000;

// One control that AnchorLayout moves: an edge anchored alone keeps its distance from that window
// edge and the control keeps its size; both edges of an axis anchored stretch it. Positions are in
// the parent's client coordinates.
struct LayoutEntry {
    int id = 0;
    int flags = 0;
    double top = 0;
    double left = 0;
    double right = 0;
    double bottom = 0;
    // Null when the parent had no child with the id; every pass skips such an entry.
    ui::Window* window = nullptr;
};

}  // namespace velmora

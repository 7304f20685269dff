#pragma once

#include "ImageData.h"
#include "Types.h"

#include <utility>

namespace velmora::ui {

// System cursors by the platform's ids.
inline constexpr int IDC_ARROW = 32512;
inline constexpr int IDC_WAIT = 32514;
inline constexpr int IDC_HAND = 32649;

// A cursor handle: a system cursor or a registered picture with its hot spot. Cursors live as long
// as the process; a null cursor hides the pointer.
class Cursor {
public:
    explicit Cursor(int systemId) : m_systemId(systemId) {}
    Cursor(ImageData image, Point hotSpot) : m_image(std::move(image)), m_hotSpot(hotSpot) {}

    int systemId() const { return m_systemId; }  // 0 for a registered picture
    const ImageData& image() const { return m_image; }
    Point hotSpot() const { return m_hotSpot; }

private:
    int m_systemId = 0;
    ImageData m_image;
    Point m_hotSpot;
};

// The cursor registered under a resource id (registerCursor), or null.
const Cursor* loadCursor(int resourceId);
// IDC_ARROW, IDC_WAIT or IDC_HAND; null for any other id.
const Cursor* loadSystemCursor(int id);

// Shows the cursor over the window under the pointer until the next WM_SETCURSOR changes it;
// returns the cursor set before.
const Cursor* setCursor(const Cursor* cursor);
const Cursor* getCursor();

// The pointer in screen coordinates.
Point getCursorPos();

}  // namespace velmora::ui

#pragma once

#include "Window.h"

#include "platform/gdi/Color.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora::ui {

// TTN_NEEDTEXTW and TTN_NEEDTEXTA: the receiver puts the text into `text` (or points `textPointer`
// at one). `header.idFrom` is the tool's id, or the tool's Window* when `flags` has TTF_IDISHWND.
struct ToolTipTextW {
    NotifyHeader header;
    const char16_t* textPointer = nullptr;
    char16_t text[80] = {};
    unsigned flags = 0;
};

struct ToolTipTextA {
    NotifyHeader header;
    const char* textPointer = nullptr;
    char text[80] = {};
    unsigned flags = 0;
};

// One tool of a tooltip control: an area of a window and its text.
struct ToolInfo {
    Window* window = nullptr;
    std::uintptr_t id = 0;
    Rect rect;
    std::string text;
};

// A tooltip control: shows a tool's text when the pointer rests in the tool's area. It learns where
// the pointer is from the mouse messages relayed to it (relayEvent).
class ToolTip : public Window {
public:
    bool create(Window* parent, std::uint32_t style = 0);

    bool addTool(Window* window, std::string_view text, const Rect& rect, std::uintptr_t id);
    void updateTipText(std::string_view text, Window* window, std::uintptr_t id);
    void relayEvent(const Message& message);
    void setTipBkColor(gdi::ColorRef color);
    void setTipTextColor(gdi::ColorRef color);
};

}  // namespace velmora::ui

#pragma once

#include "Window.h"

namespace velmora::ui {

class Icon;

// Push buttons, check boxes and group boxes. A click by the user sends BN_CLICKED to the parent;
// changes made here send nothing.
class Button : public Window {
public:
    bool create(std::string_view text, std::uint32_t style, const Rect& rect, Window* parent, int id);

    int getCheck() const;
    void setCheck(int state);
    // BM_SETIMAGE with IMAGE_ICON; returns the icon shown before.
    const Icon* setIcon(const Icon* icon);
    const Icon* getIcon() const;
};

}  // namespace velmora::ui

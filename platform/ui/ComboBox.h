#pragma once

#include "Window.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora::ui {

// A drop-down list with item data. Selecting an item by code sends no CBN_SELCHANGE; only the user's
// choice does. Indices are CB_ERR when out of range.
class ComboBox : public Window {
public:
    // The height sets how far the list drops; the box itself is as high as its font needs.
    bool create(std::uint32_t style, const Rect& rect, Window* parent, int id);

    int addString(std::string_view text);
    void resetContent();
    int getCurSel() const;
    int setCurSel(int index);
    std::intptr_t getItemData(int index) const;
    int setItemData(int index, std::intptr_t data);
};

}  // namespace velmora::ui

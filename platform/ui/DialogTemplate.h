#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::ui {

enum class ControlClass { Button, Static, ComboBox, ScrollBar };

// One control of a dialog template. Positions and sizes are in dialog units.
struct DialogItem {
    ControlClass controlClass = ControlClass::Static;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t cx = 0;
    std::int16_t cy = 0;
    int id = -1;
    std::string text;
    // The picture of an SS_BITMAP or SS_ICON static, by resource id; 0 for none.
    int resourceId = 0;
};

// A dialog as data: its style, the client area's place and size in dialog units, caption, font
// and the controls in template order (which is also their tab order).
struct DialogTemplate {
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t cx = 0;
    std::int16_t cy = 0;
    std::string caption;
    std::string fontName;
    int pointSize = 8;
    std::vector<DialogItem> items;
};

}  // namespace velmora::ui

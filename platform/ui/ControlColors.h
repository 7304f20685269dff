#pragma once

#include "platform/gdi/Color.h"
#include "platform/gdi/Fill.h"

namespace velmora::ui {

class Font;

// What a control paints its text with: set by WM_CTLCOLOR handlers, read by the control. What it
// paints under the text is the brush the handler returns (the null brush: nothing).
class ControlColors {
public:
    gdi::ColorRef textColor() const { return m_textColor; }
    gdi::ColorRef setTextColor(gdi::ColorRef color);
    const Font* font() const { return m_font; }
    // Returns the font selected before.
    const Font* selectFont(const Font* font);

private:
    gdi::ColorRef m_textColor = 0;
    const Font* m_font = nullptr;
};

// The brush of a system colour, living as long as the process.
const gdi::Brush* getSysColorBrush(int index);
// The stock brush that paints nothing: a control given it leaves its background alone.
const gdi::Brush* nullBrush();

}  // namespace velmora::ui

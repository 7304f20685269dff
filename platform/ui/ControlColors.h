#pragma once

#include "platform/gdi/Color.h"
#include "platform/gdi/Fill.h"

namespace velmora::ui {

class Font;

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// What a control paints its text with: set by WM_CTLCOLOR handlers, read by the control.
class ControlColors {
public:
    gdi::ColorRef textColor() const { return m_textColor; }
    gdi::ColorRef setTextColor(gdi::ColorRef color);
    gdi::ColorRef backgroundColor() const { return m_backgroundColor; }
    gdi::ColorRef setBkColor(gdi::ColorRef color);
    int backgroundMode() const { return m_backgroundMode; }
    int setBkMode(int mode);
    const Font* font() const { return m_font; }
    // Returns the font selected before.
    const Font* selectFont(const Font* font);

private:
    gdi::ColorRef m_textColor = 0;
    gdi::ColorRef m_backgroundColor = 0xFFFFFF;
    int m_backgroundMode = OPAQUE;
    const Font* m_font = nullptr;
};

// The brush of a system colour, living as long as the process.
const gdi::Brush* getSysColorBrush(int index);
// The stock brush that paints nothing: a control given it leaves its background alone.
const gdi::Brush* nullBrush();

}  // namespace velmora::ui

#include "ControlColors.h"

#include "SystemMetrics.h"

#include <map>

namespace velmora::ui {

gdi::ColorRef ControlColors::setTextColor(gdi::ColorRef color) {
    const gdi::ColorRef previous = m_textColor;
    m_textColor = color;
    return previous;
}

const Font* ControlColors::selectFont(const Font* font) {
    const Font* previous = m_font;
    m_font = font;
    return previous;
}

const gdi::Brush* getSysColorBrush(int index) {
    static std::map<int, gdi::Brush> brushes;
    auto [place, added] = brushes.try_emplace(index);
    if (added)
        place->second.color = getSysColor(index);
    return &place->second;
}

const gdi::Brush* nullBrush() {
    static const gdi::Brush hollow;
    return &hollow;
}

}  // namespace velmora::ui

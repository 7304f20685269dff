#include "Font.h"

namespace velmora::ui {

bool Font::createFontIndirect(const LogFont& description) {
    m_description = description;
    return true;
}

bool Font::getLogFont(LogFont& description) const {
    if (!m_description)
        return false;
    description = *m_description;
    return true;
}

}  // namespace velmora::ui

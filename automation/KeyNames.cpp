#include "automation/KeyNames.h"

#include <array>
#include <utility>

namespace velmora::automation {

std::optional<Qt::Key> keyForName(std::string_view name) {
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<Qt::Key>(Qt::Key_A + (name[0] - 'A'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<Qt::Key>(Qt::Key_0 + (name[0] - '0'));
    static constexpr std::array<std::pair<std::string_view, Qt::Key>, 12> named{{
        {"Space", Qt::Key_Space},
        {"Shift", Qt::Key_Shift},
        {"Ctrl", Qt::Key_Control},
        {"Alt", Qt::Key_Alt},
        {"Enter", Qt::Key_Return},
        {"Escape", Qt::Key_Escape},
        {"Tab", Qt::Key_Tab},
        {"F4", Qt::Key_F4},
        {"[", Qt::Key_BracketLeft},
        {"]", Qt::Key_BracketRight},
        {"+", Qt::Key_Plus},
        {"-", Qt::Key_Minus},
    }};
    for (const auto& [keyName, key] : named)
        if (keyName == name)
            return key;
    return std::nullopt;
}

}  // namespace velmora::automation

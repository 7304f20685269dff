#pragma once

#include <Qt>

#include <optional>
#include <string_view>

namespace velmora::automation {

// The keys a script can name: A to Z, 0 to 9, Space, Shift, Ctrl, Alt, Enter, Escape, Tab, F4.
std::optional<Qt::Key> keyForName(std::string_view name);

}  // namespace velmora::automation

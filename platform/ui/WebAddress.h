#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velmora::ui {

// Opens the address in the user's browser; `showCommand` (SW_*) is how the browser window is
// asked to show. False when nothing could be started.
bool openWebAddress(std::string_view address, int showCommand);

using WebAddressOpener = std::function<bool(const std::string& address, int showCommand)>;
// Tests replace the opener; an empty function puts the desktop's own back.
void setWebAddressOpener(WebAddressOpener opener);

}  // namespace velmora::ui

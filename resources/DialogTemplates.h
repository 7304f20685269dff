#pragma once

#include "platform/ui/DialogTemplate.h"

#include <string_view>

namespace velmora::res {

// The splash and About box.
ui::DialogTemplate aboutDialogTemplate(std::string_view makerName);
// The editing dialog.
ui::DialogTemplate extractDialogTemplate(std::string_view makerName, std::string_view addressText);

}  // namespace velmora::res

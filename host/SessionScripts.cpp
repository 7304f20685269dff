#include "host/SessionScripts.h"

#include "platform/ui/Inspection.h"

#include <variant>

namespace velmora::host {

bool readSessionScript(const std::string& path, std::vector<automation::Action>& actions, std::string& problem) {
    automation::ParsedScript parsed = automation::readScriptFile(path);
    if (const auto* failure = std::get_if<std::string>(&parsed)) {
        problem = *failure;
        return false;
    }
    actions = std::move(std::get<std::vector<automation::Action>>(parsed));
    return true;
}

// The editing dialog publishes its run state; a window that does is the filter's dialog.
automation::ModalScript filterDialogScript(std::vector<automation::Action> actions) {
    return automation::ModalScript([] { return automation::ModalScript::modalWindowPublishing("runActive"); },
                                   std::move(actions));
}

automation::ModalScript aboutBoxScript(std::vector<automation::Action> actions) {
    return automation::ModalScript(
        [] { return automation::ModalScript::modalWindowPublishing(ui::kDialogEndingProperty); }, std::move(actions));
}

}  // namespace velmora::host

#include "host/SessionScripts.h"

#include "platform/files/OutputChecks.h"
#include "platform/ui/Inspection.h"

namespace velmora::host {

// The editing dialog publishes its run state; a window that does is the filter's dialog.
automation::ModalScript filterDialogScript(std::vector<automation::Action> actions) {
    return automation::ModalScript([] { return automation::ModalScript::modalWindowPublishing("runActive"); },
                                   std::move(actions));
}

automation::ModalScript aboutBoxScript(std::vector<automation::Action> actions) {
    return automation::ModalScript(
        [] { return automation::ModalScript::modalWindowPublishing(ui::kDialogEndingProperty); }, std::move(actions));
}

std::optional<automation::ModalScript> openFilterDialogScript(const std::string& path,
                                                              const std::vector<std::string>& inputs,
                                                              std::string& problem) {
    std::optional<std::vector<automation::Action>> actions = automation::readScriptFile(path, problem);
    if (!actions) {
        problem = automation::scriptProblemText(path, problem);
        return std::nullopt;
    }
    std::vector<files::NamedOutput> shots;
    for (const std::string& shot : automation::shotFiles(*actions))
        shots.push_back({shot, "shot"});
    std::vector<std::string> readFiles = inputs;
    readFiles.push_back(path);
    if (!files::checkOutputNames(shots, readFiles, problem) || !files::checkOutputPlaces(shots, problem))
        return std::nullopt;
    return filterDialogScript(std::move(*actions));
}

}  // namespace velmora::host

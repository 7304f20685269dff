#include "host/SessionScripts.h"

#include "platform/files/OutputChecks.h"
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

std::optional<automation::ModalScript> openFilterDialogScript(const std::string& path,
                                                               const std::vector<std::string>& inputs,
                                                               std::string& problem) {
    std::vector<automation::Action> actions;
    if (!readSessionScript(path, actions, problem)) {
        problem = automation::scriptProblemText(path, problem);
        return std::nullopt;
    }
    std::vector<files::NamedOutput> shots;
    for (const std::string& shot : automation::shotFiles(actions))
        shots.push_back({shot, "shot"});
    std::vector<std::string> readFiles = inputs;
    readFiles.push_back(path);
    problem = files::checkOutputNames(shots, readFiles);
    if (problem.empty())
        problem = files::checkOutputPlaces(shots);
    if (!problem.empty())
        return std::nullopt;
    return filterDialogScript(std::move(actions));
}

}  // namespace velmora::host

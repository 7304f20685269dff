#include "automation/Script.h"

#include "platform/files/InputFile.h"
#include "platform/text/Printable.h"

namespace velmora::automation {

std::optional<std::vector<Action>> readScriptFile(const std::string& path, std::string& problem) {
    std::string text;
    if (std::string reason; !files::readInputFile(path, files::kLargestTextFile, text, reason)) {
        problem = "cannot read the script: " + reason;
        return std::nullopt;
    }
    return parseScript(text, problem);
}

std::string scriptProblemText(const std::string& path, const std::string& problem) {
    const bool aLine = !problem.empty() && problem[0] >= '0' && problem[0] <= '9';
    return text::printable(path) + (aLine ? ":" : ": ") + problem;
}

}  // namespace velmora::automation

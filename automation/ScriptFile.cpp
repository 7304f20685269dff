#include "automation/Script.h"

#include "platform/files/InputFile.h"
#include "platform/text/Printable.h"

namespace velmora::automation {

ParsedScript readScriptFile(const std::string& path) {
    std::string text;
    std::string problem;
    if (!files::readInputFile(path, files::kLargestTextFile, text, problem))
        return "cannot read the script: " + problem;
    return parseScript(text);
}

std::string scriptProblemText(const std::string& path, const std::string& problem) {
    const bool aLine = !problem.empty() && problem[0] >= '0' && problem[0] <= '9';
    return text::printable(path) + (aLine ? ":" : ": ") + problem;
}

}  // namespace velmora::automation

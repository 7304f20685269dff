#include "platform/files/OutputChecks.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/FileIdentity.h"
#include "platform/text/Printable.h"

namespace velmora::files {

bool checkOutputNames(const std::vector<NamedOutput>& outputs, const std::vector<std::string>& inputs,
                      std::string& problem) {
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const NamedOutput& output = outputs[i];
        for (const std::string& input : inputs)
            if (!input.empty() && sameFile(output.path, input)) {
                problem = text::printable(output.path) + ": is the same file as the input '" + text::printable(input) +
                          "'; an output never replaces an input";
                return false;
            }
        for (std::size_t j = 0; j < i; ++j)
            if (sameFile(outputs[j].path, output.path)) {
                problem =
                    text::printable(output.path) + ": named by both " + outputs[j].option + " and " + output.option;
                return false;
            }
    }
    return true;
}

bool checkOutputPlaces(const std::vector<NamedOutput>& outputs, std::string& problem) {
    for (const NamedOutput& output : outputs) {
        AtomicFile probe;
        if (!probe.open(output.path, problem))
            return false;
    }
    return true;
}

}  // namespace velmora::files

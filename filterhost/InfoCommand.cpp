#include "filterhost/InfoCommand.h"

#include "host/PiplText.h"
#include "host/PluginFile.h"
#include "platform/process/ExitStatus.h"
#include "platform/text/Printable.h"

#include <optional>

namespace velmora::filterhost {

namespace {

constexpr char kUsage[] = "usage: filterhost info [--raw] PLUGIN";

int refuse(std::ostream& errors, const std::string& subject, const std::string& problem) {
    errors << "filterhost: " << text::printable(subject) << ": " << problem << '\n';
    return process::kExitRefused;
}

// True when the arguments are `[--raw] PLUGIN` in any order; otherwise false with the mistake.
bool readArguments(const std::vector<std::string>& arguments, bool& raw, std::string& path, std::string& mistake) {
    std::size_t paths = 0;
    for (const std::string& argument : arguments) {
        if (argument == "--raw") {
            if (raw) {
                mistake = "--raw is given twice";
                return false;
            }
            raw = true;
        } else if (argument.empty()) {
            mistake = "an empty PLUGIN name";
            return false;
        } else if (argument.starts_with("-")) {
            mistake = "unknown option '" + text::printable(argument) + "'";
            return false;
        } else {
            path = argument;
            ++paths;
        }
    }
    if (paths != 1) {
        mistake = paths == 0 ? "no PLUGIN given" : "more than one PLUGIN given";
        return false;
    }
    return true;
}

}  // namespace

int runInfo(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
    bool raw = false;
    std::string path;
    std::string problem;
    if (!readArguments(arguments, raw, path, problem))
        return refuse(errors, "info", problem + "; " + kUsage);

    const std::optional<host::PluginFile> plugin = host::PluginFile::open(path, problem);
    if (!plugin)
        return refuse(errors, path, problem);
    if (raw) {
        out << host::hexText(plugin->piplBytes()) << '\n';
    } else {
        for (const std::string& line : host::piplLines(plugin->pipl()))
            out << line << '\n';
    }
    return process::kExitOk;
}

}  // namespace velmora::filterhost

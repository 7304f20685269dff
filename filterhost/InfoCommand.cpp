#include "filterhost/InfoCommand.h"

#include "host/PiplText.h"
#include "host/PluginFile.h"
#include "platform/text/Printable.h"

#include <optional>

namespace velmora::filterhost {

namespace {

constexpr int kExitRefused = 2;
constexpr char kUsage[] = "usage: filterhost info [--raw] PLUGIN";

int refuse(std::ostream& errors, const std::string& subject, const std::string& problem) {
    errors << "filterhost: " << text::printable(subject) << ": " << problem << '\n';
    return kExitRefused;
}

// Empty when the arguments are `[--raw] PLUGIN` in any order; otherwise the mistake.
std::string readArguments(const std::vector<std::string>& arguments, bool& raw, std::string& path) {
    std::size_t paths = 0;
    for (const std::string& argument : arguments) {
        if (argument == "--raw") {
            if (raw)
                return "--raw is given twice";
            raw = true;
        } else if (argument.empty()) {
            return "an empty PLUGIN name";
        } else if (argument.starts_with("-")) {
            return "unknown option '" + text::printable(argument) + "'";
        } else {
            path = argument;
            ++paths;
        }
    }
    if (paths != 1)
        return paths == 0 ? "no PLUGIN given" : "more than one PLUGIN given";
    return "";
}

}  // namespace

int runInfo(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
    bool raw = false;
    std::string path;
    if (const std::string mistake = readArguments(arguments, raw, path); !mistake.empty())
        return refuse(errors, "info", mistake + "; " + kUsage);

    std::string problem;
    const std::optional<host::PluginFile> plugin = host::PluginFile::open(path, problem);
    if (!plugin)
        return refuse(errors, path, problem);
    if (raw) {
        out << host::hexText(plugin->piplBytes()) << '\n';
    } else {
        for (const std::string& line : host::piplLines(plugin->pipl()))
            out << line << '\n';
    }
    return 0;
}

}  // namespace velmora::filterhost

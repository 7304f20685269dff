#include "tools/segment/CommandLine.h"

#include "platform/text/Printable.h"

#include <charconv>
#include <limits>

namespace velmora::tool {

namespace {

struct PathOption {
    const char* name;
    std::string Options::*field;
    bool required;
};

constexpr PathOption kPathOptions[] = {
    {"--image", &Options::imagePath, true},    {"--marks", &Options::marksPath, true},
    {"--ops", &Options::opsPath, false},       {"--strengths", &Options::strengthsPath, false},
    {"--labels", &Options::labelsPath, false}, {"--mask", &Options::maskPath, false},
};

struct FlagOption {
    const char* name;
    bool Options::*field;
};

constexpr FlagOption kFlagOptions[] = {{"--smoothing", &Options::smoothing}, {"--timing", &Options::timing}};

constexpr const char* kMaxGenerations = "--max-generations";

bool looksLikeOption(const std::string& value) { return value.size() > 2 && value.compare(0, 2, "--") == 0; }

}  // namespace

std::string usageText() {
    return "usage: velmora-segment --image IMG.ppm --marks MARKS.pgm [--smoothing] [--max-generations N]\n"
           "                       [--ops OPS.txt] [--strengths OUT.f64] [--labels OUT.pgm] [--mask OUT.pgm]\n"
           "                       [--timing]\n";
}

CommandLineResult parseCommandLine(const std::vector<std::string>& arguments, Options& options, std::string& error) {
    options = Options{};
    bool seenMaxGenerations = false;

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h")
            return CommandLineResult::Help;

        // Every option but the flags takes the next argument as its value.
        auto takeValue = [&](const char* name, std::string& value) {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty() || looksLikeOption(arguments[i + 1])) {
                error = std::string(name) + " needs a value";
                return false;
            }
            value = arguments[++i];
            return true;
        };

        bool known = false;
        for (const PathOption& option : kPathOptions) {
            if (argument != option.name)
                continue;
            known = true;
            if (!(options.*option.field).empty()) {
                error = argument + " is given twice";
                return CommandLineResult::Error;
            }
            if (!takeValue(option.name, options.*option.field))
                return CommandLineResult::Error;
        }
        for (const FlagOption& option : kFlagOptions) {
            if (argument != option.name)
                continue;
            known = true;
            if (options.*option.field) {
                error = argument + " is given twice";
                return CommandLineResult::Error;
            }
            options.*option.field = true;
        }
        if (argument == kMaxGenerations) {
            known = true;
            if (seenMaxGenerations) {
                error = argument + " is given twice";
                return CommandLineResult::Error;
            }
            seenMaxGenerations = true;
            std::string value;
            if (!takeValue(kMaxGenerations, value))
                return CommandLineResult::Error;
            std::uint64_t count = 0;
            const char* end = value.data() + value.size();
            const auto [stop, code] = std::from_chars(value.data(), end, count);
            if (code != std::errc{} || stop != end) {
                error = std::string(kMaxGenerations) + ": '" + text::printable(value) +
                        "' is not an integer from 0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max());
                return CommandLineResult::Error;
            }
            options.maxGenerations = count;
        }
        if (!known) {
            error = "unknown argument '" + text::printable(argument) + "'";
            return CommandLineResult::Error;
        }
    }

    for (const PathOption& option : kPathOptions) {
        if (option.required && (options.*option.field).empty()) {
            error = std::string(option.name) + " is required";
            return CommandLineResult::Error;
        }
    }
    return CommandLineResult::Run;
}

}  // namespace velmora::tool

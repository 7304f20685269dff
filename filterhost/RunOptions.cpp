#include "filterhost/RunOptions.h"

#include "host/SoftEdgeOption.h"
#include "platform/text/Printable.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

namespace velmora::filterhost {

namespace {

constexpr int kMostTimes = 1000;

bool parseInteger(const std::string& text, long& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

std::optional<std::vector<long>> parseRect(const std::string& text) {
    std::vector<long> values;
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ',')) {
        long value = 0;
        if (!parseInteger(part, value))
            return std::nullopt;
        values.push_back(value);
    }
    if (values.size() != 4 || text.ends_with(","))
        return std::nullopt;
    return values;
}

}  // namespace

std::optional<RunOptions> parseRunOptions(const std::vector<std::string>& arguments, bool about, std::string& problem) {
    RunOptions options;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool takesValue = argument == "-o" || argument == "--rect" || argument == "--script" ||
                                argument == "--times" || argument == "--cutout" || argument == "--memory-limit";
        if ((argument == "--in-place" || argument == "--timing") && !about) {
            (argument == "--in-place" ? options.inPlace : options.timing) = true;
            continue;
        }
        // The radius is optional: a number right after the option is its radius.
        if (argument == "--soft-edge" && !about) {
            std::size_t next = i + 1;
            options.softEdge = host::parseSoftEdgeOption(arguments, next, problem);
            if (!options.softEdge)
                return std::nullopt;
            i = next - 1;
            continue;
        }
        if (!takesValue) {
            if (argument.starts_with("-")) {
                problem = "unknown option '" + text::printable(argument) + "'";
                return std::nullopt;
            }
            positional.push_back(argument);
            continue;
        }
        if (i + 1 >= arguments.size()) {
            problem = argument + " needs a value";
            return std::nullopt;
        }
        if (about && argument != "--script") {
            problem = argument + " is not an option of about";
            return std::nullopt;
        }
        const std::string& value = arguments[++i];
        if (argument == "-o") {
            options.output = value;
        } else if (argument == "--script") {
            options.script = value;
        } else if (argument == "--cutout") {
            options.cutout = value;
        } else if (argument == "--memory-limit") {
            char* end = nullptr;
            const double gigabytes = std::strtod(value.c_str(), &end);
            if (value.empty() || end != value.c_str() + value.size() || !(gigabytes > 0) || gigabytes > 1e6) {
                problem = "--memory-limit wants gigabytes, not '" + text::printable(value) + "'";
                return std::nullopt;
            }
            options.memoryLimit = gigabytes;
        } else if (argument == "--rect") {
            options.rect = parseRect(value);
            if (!options.rect) {
                problem = "--rect wants X,Y,W,H, not '" + text::printable(value) + "'";
                return std::nullopt;
            }
        } else {
            long times = 0;
            if (!parseInteger(value, times) || times < 1 || times > kMostTimes) {
                problem = "--times wants a count from 1 to " + std::to_string(kMostTimes) + ", not '" +
                          text::printable(value) + "'";
                return std::nullopt;
            }
            options.times = static_cast<int>(times);
        }
    }
    const std::size_t wanted = about ? 1 : 2;
    if (positional.size() != wanted || (!about && options.output.empty())) {
        problem = about ? "usage: filterhost about PLUGIN [--script FILE]"
                        : "usage: filterhost run PLUGIN INPUT -o OUTPUT [--rect X,Y,W,H] [--script FILE] [--times N] "
                          "[--cutout FILE [--soft-edge [RADIUS]]] [--in-place] [--memory-limit GB] [--timing]";
        return std::nullopt;
    }
    if (options.softEdge && options.cutout.empty()) {
        problem = host::kSoftEdgeWithoutCutout;
        return std::nullopt;
    }
    options.plugin = positional[0];
    if (!about)
        options.input = positional[1];
    return options;
}

std::optional<pluginapi::Rect16> filterArea(const RunOptions& options, std::int32_t width, std::int32_t height,
                                            std::string& problem) {
    if (!options.rect)
        return pluginapi::Rect16{0, 0, static_cast<std::int16_t>(height), static_cast<std::int16_t>(width)};
    const std::vector<long>& r = *options.rect;
    // NOTE: the values are whatever was typed: each is bounded before a sum is formed, so that no
    // sum of them can overflow.
    const bool inside = r[2] > 0 && r[3] > 0 && r[0] >= 0 && r[1] >= 0 && r[2] <= width && r[3] <= height &&
                        r[0] <= width - r[2] && r[1] <= height - r[3];
    if (!inside) {
        problem = "the rectangle " + std::to_string(r[0]) + "," + std::to_string(r[1]) + "," + std::to_string(r[2]) +
                  "," + std::to_string(r[3]) + " does not lie inside the " + std::to_string(width) + " x " +
                  std::to_string(height) + " document";
        return std::nullopt;
    }
    return pluginapi::Rect16{static_cast<std::int16_t>(r[1]), static_cast<std::int16_t>(r[0]),
                             static_cast<std::int16_t>(r[1] + r[3]), static_cast<std::int16_t>(r[0] + r[2])};
}

}  // namespace velmora::filterhost

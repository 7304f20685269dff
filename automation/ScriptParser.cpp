#include "automation/KeyNames.h"
#include "automation/Script.h"
#include "platform/text/Printable.h"
#include "resources/ControlIds.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <optional>
#include <utility>

namespace velmora::automation {

namespace {

std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos)
            break;
        std::size_t end = line.find_first_of(" \t", start);
        if (end == std::string_view::npos)
            end = line.size();
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

std::optional<int> number(std::string_view text, int maximum = INT_MAX) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0 || value > maximum)
        return std::nullopt;
    return value;
}

// A control by its id or by its name.
std::optional<int> controlId(std::string_view word) {
    const std::optional<int> id = number(word);
    return id ? id : res::controlIdOfName(word);
}

// Two or three non-negative numbers separated by commas.
template <std::size_t Count>
std::optional<std::array<int, Count>> numberList(std::string_view text, int maximum) {
    std::array<int, Count> values{};
    for (std::size_t i = 0; i < Count; ++i) {
        const std::size_t comma = i + 1 < Count ? text.find(',') : text.size();
        if (comma == std::string_view::npos)
            return std::nullopt;
        const std::optional<int> value = number(text.substr(0, comma), maximum);
        if (!value)
            return std::nullopt;
        values[i] = *value;
        text.remove_prefix(comma == text.size() ? comma : comma + 1);
    }
    return values;
}

enum class Arguments { None, Id, IdIndex, Color, Points, Point, Key, Wait, File };

struct Verb {
    std::string_view name;
    ActionKind kind;
    Arguments arguments;
};

constexpr std::array<Verb, 16> kVerbs{{
    {"click", ActionKind::Click, Arguments::Id},
    {"select", ActionKind::Select, Arguments::IdIndex},
    {"check", ActionKind::Check, Arguments::Id},
    {"picker", ActionKind::Picker, Arguments::Color},
    {"stroke", ActionKind::Stroke, Arguments::Points},
    {"rstroke", ActionKind::RightStroke, Arguments::Points},
    {"press", ActionKind::Press, Arguments::Point},
    {"move", ActionKind::Move, Arguments::Point},
    {"release", ActionKind::Release, Arguments::Point},
    {"key", ActionKind::Key, Arguments::Key},
    {"keydown", ActionKind::KeyDown, Arguments::Key},
    {"keyup", ActionKind::KeyUp, Arguments::Key},
    {"undo", ActionKind::Undo, Arguments::None},
    {"redo", ActionKind::Redo, Arguments::None},
    {"wait", ActionKind::WaitRest, Arguments::Wait},
    {"shot", ActionKind::Shot, Arguments::File},
}};

std::size_t expectedCount(Arguments arguments) {
    return arguments == Arguments::IdIndex ? 2 : arguments == Arguments::None ? 0 : 1;
}

// Fills the action from the words after the verb; an empty string when they are good.
std::string readArguments(const Verb& verb, const std::vector<std::string_view>& words, Action& action) {
    const std::vector<std::string_view> arguments(words.begin() + 1, words.end());
    if (verb.arguments == Arguments::Points) {
        if (arguments.empty())
            return "missing points";
    } else if (arguments.size() < expectedCount(verb.arguments)) {
        return "missing argument";
    } else if (arguments.size() > expectedCount(verb.arguments)) {
        return "too many arguments";
    }
    switch (verb.arguments) {
    case Arguments::None:
        return {};
    case Arguments::Id:
    case Arguments::IdIndex: {
        const std::optional<int> id = controlId(arguments[0]);
        if (!id)
            return "bad control id " + text::cited(arguments[0], '\'');
        action.id = *id;
        if (verb.arguments == Arguments::Id)
            return {};
        const std::optional<int> index = number(arguments[1]);
        if (!index)
            return "bad index " + text::cited(arguments[1], '\'');
        action.index = *index;
        return {};
    }
    case Arguments::Color: {
        if (arguments[0] == "cancel") {
            action.pickerCancels = true;
            return {};
        }
        const auto parts = numberList<3>(arguments[0], 255);
        if (!parts)
            return "bad colour " + text::cited(arguments[0], '\'') + " (R,G,B from 0 to 255, or cancel)";
        action.color = gdi::rgb(static_cast<std::uint8_t>((*parts)[0]), static_cast<std::uint8_t>((*parts)[1]),
                                static_cast<std::uint8_t>((*parts)[2]));
        return {};
    }
    case Arguments::Points:
    case Arguments::Point:
        for (const std::string_view word : arguments) {
            const auto point = numberList<2>(word, INT_MAX);
            if (!point)
                return "bad point " + text::cited(word, '\'') + " (X,Y)";
            action.points.push_back({(*point)[0], (*point)[1]});
        }
        return {};
    case Arguments::Key:
        if (!keyForName(arguments[0]))
            return "unknown key " + text::cited(arguments[0], '\'');
        action.keyName = std::string(arguments[0]);
        return {};
    case Arguments::Wait: {
        if (arguments[0] == "rest")
            return {};
        const std::optional<int> milliseconds = number(arguments[0]);
        if (!milliseconds)
            return "bad wait " + text::cited(arguments[0], '\'') + " (rest or milliseconds)";
        action.kind = ActionKind::WaitMilliseconds;
        action.milliseconds = *milliseconds;
        return {};
    }
    case Arguments::File:
        if (arguments[0].size() <= 4 || !arguments[0].ends_with(".png"))
            return "bad file " + text::cited(arguments[0], '\'') + " (FILE.png)";
        action.file = std::string(arguments[0]);
        return {};
    }
    return {};
}

}  // namespace

ParsedScript parseScript(std::string_view text) {
    std::vector<Action> actions;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::vector<std::string_view> words = splitWords(line);
        if (words.empty() || words[0].starts_with('#'))
            continue;
        const Verb* verb = nullptr;
        for (const Verb& candidate : kVerbs)
            if (candidate.name == words[0])
                verb = &candidate;
        if (verb == nullptr)
            return std::to_string(lineNumber) + ": unknown action " + text::cited(words[0], '\'');
        Action action;
        action.line = lineNumber;
        action.kind = verb->kind;
        const std::string problem = readArguments(*verb, words, action);
        if (!problem.empty())
            return std::to_string(lineNumber) + ": " + problem;
        actions.push_back(std::move(action));
    }
    return actions;
}

std::vector<std::string> shotFiles(const std::vector<Action>& actions) {
    std::vector<std::string> files;
    for (const Action& action : actions)
        if (action.kind == ActionKind::Shot && std::find(files.begin(), files.end(), action.file) == files.end())
            files.push_back(action.file);
    return files;
}

}  // namespace velmora::automation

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

// Fills the action from the words after the verb; false, with the problem, when they are bad.
bool readArguments(const Verb& verb, const std::vector<std::string_view>& words, Action& action, std::string& problem) {
    const std::vector<std::string_view> arguments(words.begin() + 1, words.end());
    if (verb.arguments == Arguments::Points) {
        if (arguments.empty()) {
            problem = "missing points";
            return false;
        }
    } else if (arguments.size() < expectedCount(verb.arguments)) {
        problem = "missing argument";
        return false;
    } else if (arguments.size() > expectedCount(verb.arguments)) {
        problem = "too many arguments";
        return false;
    }
    switch (verb.arguments) {
    case Arguments::None: return true;
    case Arguments::Id:
    case Arguments::IdIndex: {
        const std::optional<int> id = controlId(arguments[0]);
        if (!id) {
            problem = "bad control id " + text::cited(arguments[0], '\'');
            return false;
        }
        action.id = *id;
        if (verb.arguments == Arguments::Id)
            return true;
        const std::optional<int> index = number(arguments[1]);
        if (!index) {
            problem = "bad index " + text::cited(arguments[1], '\'');
            return false;
        }
        action.index = *index;
        return true;
    }
    case Arguments::Color: {
        if (arguments[0] == "cancel") {
            action.pickerCancels = true;
            return true;
        }
        const auto parts = numberList<3>(arguments[0], 255);
        if (!parts) {
            problem = "bad colour " + text::cited(arguments[0], '\'') + " (R,G,B from 0 to 255, or cancel)";
            return false;
        }
        action.color = gdi::rgb(static_cast<std::uint8_t>((*parts)[0]), static_cast<std::uint8_t>((*parts)[1]),
                                static_cast<std::uint8_t>((*parts)[2]));
        return true;
    }
    case Arguments::Points:
    case Arguments::Point:
        for (const std::string_view word : arguments) {
            const auto point = numberList<2>(word, INT_MAX);
            if (!point) {
                problem = "bad point " + text::cited(word, '\'') + " (X,Y)";
                return false;
            }
            action.points.push_back({(*point)[0], (*point)[1]});
        }
        return true;
    case Arguments::Key:
        if (!keyForName(arguments[0])) {
            problem = "unknown key " + text::cited(arguments[0], '\'');
            return false;
        }
        action.keyName = std::string(arguments[0]);
        return true;
    case Arguments::Wait: {
        if (arguments[0] == "rest")
            return true;
        const std::optional<int> milliseconds = number(arguments[0]);
        if (!milliseconds) {
            problem = "bad wait " + text::cited(arguments[0], '\'') + " (rest or milliseconds)";
            return false;
        }
        action.kind = ActionKind::WaitMilliseconds;
        action.milliseconds = *milliseconds;
        return true;
    }
    case Arguments::File:
        if (arguments[0].size() <= 4 || !arguments[0].ends_with(".png")) {
            problem = "bad file " + text::cited(arguments[0], '\'') + " (FILE.png)";
            return false;
        }
        action.file = std::string(arguments[0]);
        return true;
    }
    return true;
}

}  // namespace

std::optional<std::vector<Action>> parseScript(std::string_view text, std::string& problem) {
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
        if (verb == nullptr) {
            problem = std::to_string(lineNumber) + ": unknown action " + text::cited(words[0], '\'');
            return std::nullopt;
        }
        Action action;
        action.line = lineNumber;
        action.kind = verb->kind;
        if (std::string mistake; !readArguments(*verb, words, action, mistake)) {
            problem = std::to_string(lineNumber) + ": " + mistake;
            return std::nullopt;
        }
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

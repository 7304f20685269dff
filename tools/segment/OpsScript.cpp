#include "tools/segment/OpsScript.h"

#include "platform/files/InputFile.h"
#include "platform/text/Printable.h"

#include <array>
#include <charconv>

namespace velmora::tool {

namespace {

struct Range {
    const char* name;
    std::int64_t low;
    std::int64_t high;
};

constexpr std::int64_t kCoordinateLimit = 100000000;
constexpr Range kX{"X", -kCoordinateLimit, kCoordinateLimit};
constexpr Range kY{"Y", -kCoordinateLimit, kCoordinateLimit};
constexpr Range kButton{"BUTTON", 0, 1};
constexpr Range kRadius{"R", 0, 1000};
constexpr Range kPressure{"P", 1, 10};
constexpr Range kCount{"K", 0, 2147483647};
constexpr Range kSwitch{"the value", 0, 1};

struct Command {
    const char* name;
    OpKind kind;
    std::size_t arity;
    std::array<Range, 4> values;
};

constexpr Command kCommands[] = {
    {"evolve", OpKind::Evolve, 1, {kCount}},
    {"rest", OpKind::Rest, 0, {}},
    {"smoothing", OpKind::Smoothing, 1, {kSwitch}},
    {"hard", OpKind::Hard, 4, {kX, kY, kButton, kRadius}},
    {"soft", OpKind::Soft, 4, {kX, kY, kButton, kRadius}},
    {"boundary", OpKind::Boundary, 4, {kX, kY, kRadius, kPressure}},
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string valueNames(const Command& command) {
    std::string names;
    for (std::size_t i = 0; i < command.arity; ++i)
        names.append(i == 0 ? "" : " ").append(command.values[i].name);
    return names;
}

// False, with the problem, when the line is no op.
bool parseLine(const std::vector<std::string_view>& tokens, Op& op, std::string& problem) {
    const Command* command = nullptr;
    for (const Command& candidate : kCommands)
        if (tokens[0] == candidate.name)
            command = &candidate;
    if (command == nullptr) {
        problem = "unknown command " + text::cited(tokens[0], '\'');
        return false;
    }

    const std::size_t given = tokens.size() - 1;
    if (given != command->arity) {
        problem = text::cited(command->name, '\'');
        if (command->arity == 0)
            problem += " takes no values";
        else
            problem.append(" takes ")
                .append(std::to_string(command->arity))
                .append(command->arity == 1 ? " value (" : " values (")
                .append(valueNames(*command))
                .append(")");
        problem.append(", got ").append(std::to_string(given));
        return false;
    }

    std::array<std::int32_t, 4> values{};
    for (std::size_t i = 0; i < command->arity; ++i) {
        const Range& range = command->values[i];
        const std::string_view token = tokens[i + 1];
        std::int64_t value = 0;
        const auto [stop, code] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (stop != token.data() + token.size() || (code != std::errc{} && code != std::errc::result_out_of_range)) {
            problem = std::string(range.name) + " " + text::cited(token, '\'') + " is not an integer";
            return false;
        }
        if (code == std::errc::result_out_of_range || value < range.low || value > range.high) {
            problem = std::string(range.name) + " " + text::cited(token, '\'') + " is out of range " +
                      std::to_string(range.low) + " to " + std::to_string(range.high);
            return false;
        }
        values[i] = static_cast<std::int32_t>(value);
    }

    op = Op{};
    op.kind = command->kind;
    switch (command->kind) {
    case OpKind::Evolve: op.count = values[0]; break;
    case OpKind::Rest: break;
    case OpKind::Smoothing: op.on = values[0] != 0; break;
    case OpKind::Hard:
    case OpKind::Soft:
        op.x = values[0];
        op.y = values[1];
        op.button = values[2];
        op.radius = values[3];
        break;
    case OpKind::Boundary:
        op.x = values[0];
        op.y = values[1];
        op.radius = values[2];
        op.pressure = values[3];
        break;
    }
    return true;
}

}  // namespace

bool parseOps(std::string_view text, const std::string& fileName, std::vector<Op>& ops, std::string& error) {
    std::vector<Op> parsed;
    std::vector<std::string_view> tokens;
    std::int32_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;

        tokens.clear();
        for (std::size_t i = 0; i < line.size();) {
            while (i < line.size() && isBlank(line[i]))
                ++i;
            const std::size_t tokenStart = i;
            while (i < line.size() && !isBlank(line[i]))
                ++i;
            if (i > tokenStart)
                tokens.push_back(line.substr(tokenStart, i - tokenStart));
        }
        if (tokens.empty() || tokens[0][0] == '#')
            continue;

        Op op;
        if (std::string problem; !parseLine(tokens, op, problem)) {
            error = text::printable(fileName) + ":" + std::to_string(lineNumber) + ": " + problem;
            return false;
        }
        op.line = lineNumber;
        parsed.push_back(op);
    }
    ops = std::move(parsed);
    return true;
}

bool readOpsFile(const std::string& path, std::vector<Op>& ops, std::string& error) {
    std::string text;
    std::string problem;
    if (!files::readInputFile(path, files::kLargestTextFile, text, problem)) {
        error = text::printable(path) + ": " + problem;
        return false;
    }
    return parseOps(text, path, ops, error);
}

}  // namespace velmora::tool

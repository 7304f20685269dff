#pragma once

#include "platform/gdi/Color.h"
#include "platform/ui/Types.h"

#include <string>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora::automation {

enum class ActionKind {
    Click,
    Select,
    Check,
    Picker,
    Stroke,
    RightStroke,
    Press,
    Move,
    Release,
    Key,
    KeyDown,
    KeyUp,
    Undo,
    Redo,
    WaitRest,
    WaitMilliseconds,
    Shot,
};

// One line of a session script. Only the fields of its kind are meaningful.
struct Action {
    int line = 0;
    ActionKind kind = ActionKind::Click;
    int id = 0;
    int index = 0;
    bool pickerCancels = false;
    gdi::ColorRef color = 0;
    // Image pixels (column, row).
    std::vector<ui::Point> points;
    std::string keyName;
    int milliseconds = 0;
    std::string file;
};

// The actions of a whole script; none, with the first problem as "LINE: problem", when a line is bad.
std::optional<std::vector<Action>> parseScript(std::string_view text, std::string& problem);

// The files the script's shots write, each name once, in order: outputs of the run like any other.
std::vector<std::string> shotFiles(const std::vector<Action>& actions);

// The actions of the script file at `path`, a regular file of at most files::kLargestTextFile
// bytes; a problem of the file itself does not begin with a line number.
std::optional<std::vector<Action>> readScriptFile(const std::string& path, std::string& problem);

// "FILE:LINE: problem" for a problem of a line, "FILE: problem" for one of the file.
std::string scriptProblemText(const std::string& path, const std::string& problem);

}  // namespace velmora::automation

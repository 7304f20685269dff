#include "automation/Script.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora::automation {
namespace {

struct GoodLine {
    std::string text;
    Action expected;
};

Action make(ActionKind kind) {
    Action action;
    action.line = 1;
    action.kind = kind;
    return action;
}

std::vector<GoodLine> goodLines() {
    std::vector<GoodLine> lines;
    auto add = [&](std::string text, ActionKind kind, auto fill) {
        Action action = make(kind);
        fill(action);
        lines.push_back({std::move(text), action});
    };
    add("click 1062", ActionKind::Click, [](Action& a) { a.id = 1062; });
    add("  select\t1071  2 ", ActionKind::Select, [](Action& a) {
        a.id = 1071;
        a.index = 2;
    });
    add("check 1077", ActionKind::Check, [](Action& a) { a.id = 1077; });
    add("picker 255,0,17", ActionKind::Picker, [](Action& a) { a.color = gdi::rgb(255, 0, 17); });
    add("picker cancel", ActionKind::Picker, [](Action& a) { a.pickerCancels = true; });
    add("stroke 1,2 3,4 5,6", ActionKind::Stroke, [](Action& a) { a.points = {{1, 2}, {3, 4}, {5, 6}}; });
    add("stroke 7,8", ActionKind::Stroke, [](Action& a) { a.points = {{7, 8}}; });
    add("rstroke 0,0 10,0", ActionKind::RightStroke, [](Action& a) { a.points = {{0, 0}, {10, 0}}; });
    add("press 3,4", ActionKind::Press, [](Action& a) { a.points = {{3, 4}}; });
    add("move 5,6", ActionKind::Move, [](Action& a) { a.points = {{5, 6}}; });
    add("release 7,8", ActionKind::Release, [](Action& a) { a.points = {{7, 8}}; });
    for (const char* name :
         {"A", "Z", "0", "9", "Space", "Shift", "Ctrl", "Alt", "Enter", "Escape", "Tab", "F4", "[", "]", "+", "-"})
        add(std::string("key ") + name, ActionKind::Key, [name](Action& a) { a.keyName = name; });
    add("keydown Shift", ActionKind::KeyDown, [](Action& a) { a.keyName = "Shift"; });
    add("keyup Alt\r", ActionKind::KeyUp, [](Action& a) { a.keyName = "Alt"; });
    add("undo", ActionKind::Undo, [](Action&) {});
    add("redo", ActionKind::Redo, [](Action&) {});
    add("wait rest", ActionKind::WaitRest, [](Action&) {});
    add("wait 250", ActionKind::WaitMilliseconds, [](Action& a) { a.milliseconds = 250; });
    add("shot out/first.png", ActionKind::Shot, [](Action& a) { a.file = "out/first.png"; });
    return lines;
}

void expectSame(const Action& got, const Action& expected, const std::string& text) {
    EXPECT_EQ(got.line, expected.line) << text;
    EXPECT_EQ(got.kind, expected.kind) << text;
    EXPECT_EQ(got.id, expected.id) << text;
    EXPECT_EQ(got.index, expected.index) << text;
    EXPECT_EQ(got.pickerCancels, expected.pickerCancels) << text;
    EXPECT_EQ(got.color, expected.color) << text;
    EXPECT_EQ(got.points, expected.points) << text;
    EXPECT_EQ(got.keyName, expected.keyName) << text;
    EXPECT_EQ(got.milliseconds, expected.milliseconds) << text;
    EXPECT_EQ(got.file, expected.file) << text;
}

TEST(ScriptParserTest, GoodLinesGiveTheirActions) {
    for (const GoodLine& line : goodLines()) {
        std::string problem;
        const std::optional<std::vector<Action>> actions = parseScript(line.text, problem);
        ASSERT_TRUE(actions) << line.text << ": " << problem;
        ASSERT_EQ(actions->size(), 1u) << line.text;
        expectSame(actions->front(), line.expected, line.text);
    }
}

// A control goes by its id or by its name; the numbers are those the README's table of names gives.
TEST(ScriptParserTest, ControlsGoByIdOrByName) {
    struct Case {
        std::string line;
        int id;
        int index;
    };
    const std::vector<Case> cases{
        {"click fill", 1063, 0},
        {"click 1063", 1063, 0},
        {"click ok", 1, 0},
        {"click cancel", 2, 0},
        {"click segment", 3, 0},
        {"click highlighter", 1062, 0},
        {"click boundary-brush", 1067, 0},
        {"check show-highlight", 1077, 0},
        {"check with-smoothing", 1093, 0},
        {"select brush-size 3", 1070, 3},
        {"select 1070 3", 1070, 3},
        {"select highlight-color 1", 1071, 1},
        {"click product-name", 1029, 0},
        // A number that is no control's id is still taken: the player says what is not there.
        {"click 5", 5, 0},
    };
    for (const Case& c : cases) {
        std::string problem;
        const std::optional<std::vector<Action>> actions = parseScript(c.line, problem);
        ASSERT_TRUE(actions) << c.line << ": " << problem;
        const Action& action = actions->front();
        EXPECT_EQ(action.id, c.id) << c.line;
        EXPECT_EQ(action.index, c.index) << c.line;
    }
}

TEST(ScriptParserTest, BlankAndCommentLinesAreSkippedButCounted) {
    std::string problem;
    const std::optional<std::vector<Action>> parsed =
        parseScript("# a session\n\n   \nclick 5\r\n  # indented note\nwait rest\n", problem);
    ASSERT_TRUE(parsed) << problem;
    const std::vector<Action>& actions = *parsed;
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].line, 4);
    EXPECT_EQ(actions[0].kind, ActionKind::Click);
    EXPECT_EQ(actions[1].line, 6);
    EXPECT_EQ(actions[1].kind, ActionKind::WaitRest);
}

TEST(ScriptParserTest, AMalformedLineStopsWithItsNumberAndProblem) {
    struct Bad {
        std::string line;
        std::string problem;
    };
    const std::vector<Bad> cases{
        {"clack 5", "unknown action 'clack'"},
        {"Click 5", "unknown action 'Click'"},
        {"click", "missing argument"},
        {"click 5 6", "too many arguments"},
        {"click x5", "bad control id 'x5'"},
        {"click -5", "bad control id '-5'"},
        {"click 99999999999", "bad control id '99999999999'"},
        {"click Fill", "bad control id 'Fill'"},
        {"click fil", "bad control id 'fil'"},
        {"click fill-", "bad control id 'fill-'"},
        {"click hard_brush", "bad control id 'hard_brush'"},
        {"check brush size", "too many arguments"},
        {"select brushsize 3", "bad control id 'brushsize'"},
        {"select brush-size three", "bad index 'three'"},
        {"select 5", "missing argument"},
        {"select 5 one", "bad index 'one'"},
        {"check", "missing argument"},
        {"picker", "missing argument"},
        {"picker 1,2", "bad colour '1,2' (R,G,B from 0 to 255, or cancel)"},
        {"picker 1,2,256", "bad colour '1,2,256' (R,G,B from 0 to 255, or cancel)"},
        {"picker 1,2,3,4", "bad colour '1,2,3,4' (R,G,B from 0 to 255, or cancel)"},
        {"picker red", "bad colour 'red' (R,G,B from 0 to 255, or cancel)"},
        {"stroke", "missing points"},
        {"stroke 1,2 3", "bad point '3' (X,Y)"},
        {"rstroke 1,2,3", "bad point '1,2,3' (X,Y)"},
        {"press 1;2", "bad point '1;2' (X,Y)"},
        {"move -1,2", "bad point '-1,2' (X,Y)"},
        {"release 1,2 3,4", "too many arguments"},
        {"key", "missing argument"},
        {"key a", "unknown key 'a'"},
        {"keydown Home", "unknown key 'Home'"},
        {"keyup F5", "unknown key 'F5'"},
        {"undo 2", "too many arguments"},
        {"wait", "missing argument"},
        {"wait soon", "bad wait 'soon' (rest or milliseconds)"},
        {"wait 1.5", "bad wait '1.5' (rest or milliseconds)"},
        {"shot", "missing argument"},
        {"shot picture.jpg", "bad file 'picture.jpg' (FILE.png)"},
        {"shot .png", "bad file '.png' (FILE.png)"},
    };
    for (const Bad& bad : cases) {
        std::string problem;
        ASSERT_FALSE(parseScript("click 1\n# note\n" + bad.line + "\nclick 2\n", problem)) << bad.line;
        EXPECT_EQ(problem, "3: " + bad.problem);
    }
}

// Scripts a fuzzer found whose bytes went into the problem raw, and kin: the problem is printed
// as one line, so the bytes are escaped there.
TEST(ScriptParserTest, AProblemShowsTheScriptsBytesPrintably) {
    struct Bad {
        std::string script;
        std::string problem;
    };
    const std::vector<Bad> cases{
        {"\x87", "1: unknown action '\\x87'"},
        {"tap\rclick 1", "1: unknown action 'tap\\x0dclick'"},
        {"key \x1b[2J", "1: unknown key '\\x1b[2J'"},
        {"shot a\\b", "1: bad file 'a\\x5cb' (FILE.png)"},
        {std::string("wait 1\0", 7), "1: bad wait '1\\x00' (rest or milliseconds)"},
    };
    for (const Bad& bad : cases) {
        std::string problem;
        ASSERT_FALSE(parseScript(bad.script, problem)) << bad.problem;
        EXPECT_EQ(problem, bad.problem);
    }
}

}  // namespace
}  // namespace velmora::automation

#include "automation/SessionPlayer.h"

#include "UiTestSupport.h"

#include "image/PixelLayout.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"
#include "resources/ControlIds.h"
#include "view/ImageView.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace velmora::automation {
namespace {

// Controls of the editing dialog's ids, so that scripts name them as they name the dialog's.
constexpr int kButton = res::kIdSegment;
constexpr int kCheck = res::kIdShowHighlight;
constexpr int kCombo = res::kIdHighlightColor;
constexpr int kDisabled = res::kIdOk;
constexpr std::uintptr_t kRunTimer = 7;

ui::DialogTemplate playerTemplate() {
    ui::DialogTemplate box;
    box.style = ui::WS_POPUP | ui::WS_CAPTION;
    box.cx = 260;
    box.cy = 130;
    const std::uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP;
    box.items = {
        {ui::ControlClass::Button, child | ui::BS_PUSHBUTTON, 0, 5, 5, 50, 14, kButton, "Segment", 0},
        {ui::ControlClass::Button, child | ui::BS_AUTOCHECKBOX, 0, 5, 25, 60, 10, kCheck, "Show", 0},
        {ui::ControlClass::ComboBox, child | ui::CBS_DROPDOWNLIST, 0, 5, 40, 50, 60, kCombo, "", 0},
        {ui::ControlClass::Button, child | ui::WS_DISABLED | ui::BS_PUSHBUTTON, 0, 5, 60, 50, 14, kDisabled, "OK", 0},
    };
    return box;
}

struct Seen {
    std::string what;
    std::intptr_t a, b, c;
    friend bool operator==(const Seen&, const Seen&) = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << "{" << seen.what << " " << seen.a << " " << seen.b << " " << seen.c << "}";
}

// Records what a listener slot of the view reports.
class Recorder : public ViewListener {
public:
    Recorder(std::vector<Seen>& journal, std::string what) : m_journal(journal), m_what(std::move(what)) {}
    void invoke(std::intptr_t a, std::intptr_t b, std::intptr_t c) override {
        m_journal.push_back({m_what, a, b, c});
        std::this_thread::sleep_for(m_busy);
    }
    // Work as long as a brush dab's, so that a running timer is due again before the next event.
    std::chrono::milliseconds m_busy{0};

private:
    std::vector<Seen>& m_journal;
    std::string m_what;
};

// Records commands (with the list's selection at the time) and a fake run that advances one
// generation per tick, taking one pending cell each time.
class PlayedDialog : public ui::Dialog {
public:
    explicit PlayedDialog(const ui::DialogTemplate& box) : Dialog(box) {}
    std::vector<Seen> journal;
    std::int64_t generations = 0;
    std::int64_t pending = 0;

    ui::LResult onCommand(ui::WParam wParam, ui::LParam) {
        const int id = ui::loWord(wParam);
        const int selection = id == kCombo ? static_cast<int>(getDlgItem(kCombo)->sendMessage(ui::CB_GETCURSEL)) : 0;
        journal.push_back({"command", id, ui::hiWord(wParam), selection});
        return 0;
    }
    void onTimer(std::uintptr_t) {
        journal.push_back({"tick", 0, 0, 0});
        ++generations;
        if (pending > 0)
            --pending;
        publishRun(true);
    }
    void publishRun(bool active) {
        publish("runActive", active);
        publish("generations", generations);
        publish("pendingCount", pending);
    }

    VELMORA_DECLARE_MESSAGE_MAP()
};

VELMORA_MESSAGE_MAP(PlayedDialog, Dialog, ui::wmMessage<ui::WM_COMMAND, &PlayedDialog::onCommand>(),
                    ui::wmTimer<&PlayedDialog::onTimer>())

// Takes every key message before any window sees it.
class KeyJournal : public ui::Application {
public:
    std::vector<Seen> seen;
    bool preTranslateMessage(ui::Message& message) override {
        if (message.message < ui::WM_KEYDOWN || message.message > ui::WM_SYSKEYUP)
            return Application::preTranslateMessage(message);
        seen.push_back({"key", message.message, static_cast<std::intptr_t>(message.wParam), 0});
        return true;
    }
};

class SessionPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::startGui();
        ASSERT_TRUE(dialog.create());
        dialog.showWindow(ui::SW_SHOW);
        ASSERT_TRUE(combo.subclassDlgItem(kCombo, &dialog));
        ASSERT_TRUE(check.subclassDlgItem(kCheck, &dialog));
        for (const char* item : {"red", "green", "blue", "grey"})
            combo.addString(item);
        combo.setCurSel(0);
        image.create(16, 12, FormatBgr, Depth8, RowOrderTopDown);
        ASSERT_TRUE(view.create(ui::WS_CHILD | ui::WS_VISIBLE, {150, 10, 350, 160}, &dialog, &image));
        // Smaller than the view, so that the whole image shows between margins.
        view.computeFit(160, 120);
        view.zoomToFit();
        ASSERT_GT(view.scale(), 2.0) << "several view points per image pixel";
        view.m_leftDownListener = &leftDown;
        view.m_leftUpListener = &leftUp;
        view.m_rightDownListener = &rightDown;
        view.m_rightUpListener = &rightUp;
        view.m_moveListener = &moves;
        ui::test::settle();
        dialog.journal.clear();
    }

    void TearDown() override { ui::setColorPicker({}); }

    // The script's problem, or "" when every line ran.
    std::string play(const std::string& script) {
        std::string problem;
        const bool played = player.play(script, problem);
        EXPECT_EQ(played, problem.empty()) << script;
        return problem;
    }

    // The journal's view reports in image pixels, each checked to lie over the image.
    std::vector<Seen> viewReportsInPixels() {
        std::vector<Seen> result;
        for (const Seen& seen : dialog.journal) {
            if (seen.what == "tick" || seen.what == "command") {
                result.push_back({seen.what, 0, 0, 0});
                continue;
            }
            const bool move = seen.what == "move";
            const ImageView::ImagePoint point = view.windowToImage(
                {static_cast<std::int32_t>(move ? seen.b : seen.a), static_cast<std::int32_t>(move ? seen.c : seen.b)});
            EXPECT_TRUE(point.insideX && point.insideY) << seen;
            result.push_back({seen.what, move ? seen.a : 0, point.x, point.y});
        }
        return result;
    }

    ui::DialogTemplate box = playerTemplate();
    PlayedDialog dialog{box};
    ui::ComboBox combo;
    ui::Button check;
    ColorImage image;
    ImageView view;
    Recorder leftDown{dialog.journal, "leftDown"};
    Recorder leftUp{dialog.journal, "leftUp"};
    Recorder rightDown{dialog.journal, "rightDown"};
    Recorder rightUp{dialog.journal, "rightUp"};
    Recorder moves{dialog.journal, "move"};
    SessionPlayer player{dialog};
};

TEST_F(SessionPlayerTest, ControlActionsNotifyAsTheUsersClicksDo) {
    struct Case {
        std::string script;
        std::vector<Seen> commands;
        int checkAfter;
    };
    const std::vector<Case> cases{
        {"click segment", {{"command", kButton, ui::BN_CLICKED, 0}}, ui::BST_UNCHECKED},
        {"click ok", {}, ui::BST_UNCHECKED},
        {"check show-highlight", {{"command", kCheck, ui::BN_CLICKED, 0}}, ui::BST_CHECKED},
        {"check show-highlight\ncheck show-highlight",
         {{"command", kCheck, ui::BN_CLICKED, 0}, {"command", kCheck, ui::BN_CLICKED, 0}},
         ui::BST_UNCHECKED},
        {"select highlight-color 2", {{"command", kCombo, ui::CBN_SELCHANGE, 2}}, ui::BST_UNCHECKED},
        {"select highlight-color 3\nselect highlight-color 1",
         {{"command", kCombo, ui::CBN_SELCHANGE, 3}, {"command", kCombo, ui::CBN_SELCHANGE, 1}},
         ui::BST_UNCHECKED},
    };
    for (const Case& c : cases) {
        dialog.journal.clear();
        check.setCheck(ui::BST_UNCHECKED);
        combo.setCurSel(0);
        EXPECT_EQ(play(c.script), "") << c.script;
        EXPECT_EQ(dialog.journal, c.commands) << c.script;
        EXPECT_EQ(check.getCheck(), c.checkAfter) << c.script;
    }
}

// The dialog takes every key, so a list is picked from with the mouse alone; a list longer than its
// popup is scrolled by the wheel to the item first, either way.
TEST_F(SessionPlayerTest, SelectPicksWithTheMouseWhileTheApplicationTakesEveryKey) {
    KeyJournal keys;
    for (int item = 4; item < 80; ++item)
        combo.addString("colour " + std::to_string(item));
    for (const int index : {70, 1, 2}) {
        dialog.journal.clear();
        const std::string script = "select highlight-color " + std::to_string(index);
        EXPECT_EQ(play(script), "") << script;
        const std::vector<Seen> picked{{"command", kCombo, ui::CBN_SELCHANGE, index}};
        EXPECT_EQ(dialog.journal, picked) << script;
        EXPECT_EQ(combo.getCurSel(), index) << script;
    }
    EXPECT_TRUE(keys.seen.empty()) << "no key was pressed";
}

TEST_F(SessionPlayerTest, StrokesArriveWholeAtTheViewPointsOfTheirPixels) {
    struct Case {
        std::string script;
        std::vector<Seen> reports;
    };
    const std::vector<Case> cases{
        {"stroke 2,3 5,3 5,7 0,0",
         {{"leftDown", 0, 2, 3},
          {"move", ui::MK_LBUTTON, 5, 3},
          {"move", ui::MK_LBUTTON, 5, 7},
          {"move", ui::MK_LBUTTON, 0, 0},
          {"leftUp", 0, 0, 0}}},
        {"rstroke 15,11 14,11", {{"rightDown", 0, 15, 11}, {"move", ui::MK_RBUTTON, 14, 11}, {"rightUp", 0, 14, 11}}},
        {"stroke 8,6", {{"leftDown", 0, 8, 6}, {"leftUp", 0, 8, 6}}},
    };
    // A fast timer runs throughout; none of its ticks may fall inside a stroke.
    dialog.setTimer(kRunTimer, 1);
    leftDown.m_busy = rightDown.m_busy = moves.m_busy = std::chrono::milliseconds(3);
    ASSERT_TRUE(ui::test::runUntil([&] { return dialog.generations > 0; }));
    for (const Case& c : cases) {
        dialog.journal.clear();
        EXPECT_EQ(play(c.script), "") << c.script;
        std::vector<Seen> reports;
        for (const Seen& seen : viewReportsInPixels())
            if (seen.what != "tick" || !reports.empty())
                reports.push_back(seen);
        while (!reports.empty() && reports.back().what == "tick")
            reports.pop_back();
        EXPECT_EQ(reports, c.reports) << c.script;
    }
    dialog.killTimer(kRunTimer);
}

TEST_F(SessionPlayerTest, SingleEventsKeepTheButtonBetweenThem) {
    EXPECT_EQ(play("press 1,1\nmove 2,2\nwait 5\nmove 3,2\nrelease 4,2\nmove 4,3"), "");
    const std::vector<Seen> expected{{"leftDown", 0, 1, 1},
                                     {"move", ui::MK_LBUTTON, 2, 2},
                                     {"move", ui::MK_LBUTTON, 3, 2},
                                     {"leftUp", 0, 4, 2},
                                     {"move", 0, 4, 3}};
    EXPECT_EQ(viewReportsInPixels(), expected);
}

TEST_F(SessionPlayerTest, KeysPassTheApplicationObject) {
    KeyJournal keys;
    struct Case {
        std::string name;
        unsigned key;
    };
    const std::vector<Case> cases{{"A", 'A'},
                                  {"Z", 'Z'},
                                  {"0", '0'},
                                  {"9", '9'},
                                  {"Space", ui::VK_SPACE},
                                  {"Shift", ui::VK_SHIFT},
                                  {"Enter", ui::VK_RETURN},
                                  {"Escape", ui::VK_ESCAPE},
                                  {"Tab", ui::VK_TAB},
                                  {"F4", ui::VK_F4},
                                  {"Ctrl", ui::VK_CONTROL}};
    for (const Case& c : cases) {
        keys.seen.clear();
        EXPECT_EQ(play("key " + c.name), "") << c.name;
        const std::vector<Seen> expected{{"key", ui::WM_KEYDOWN, c.key, 0}, {"key", ui::WM_KEYUP, c.key, 0}};
        EXPECT_EQ(keys.seen, expected) << c.name;
    }
    keys.seen.clear();
    EXPECT_EQ(play("keydown Alt\nkey R\nkeyup Alt\nkeydown Shift\nkeyup Shift"), "");
    const std::vector<Seen> held{
        {"key", ui::WM_SYSKEYDOWN, ui::VK_MENU, 0}, {"key", ui::WM_SYSKEYDOWN, 'R', 0},
        {"key", ui::WM_SYSKEYUP, 'R', 0},           {"key", ui::WM_SYSKEYUP, ui::VK_MENU, 0},
        {"key", ui::WM_KEYDOWN, ui::VK_SHIFT, 0},   {"key", ui::WM_KEYUP, ui::VK_SHIFT, 0},
    };
    EXPECT_EQ(keys.seen, held);
}

TEST_F(SessionPlayerTest, WaitRestFollowsThePublishedRunState) {
    struct Case {
        std::string name;
        bool published;
        bool active;
        std::int64_t pending;
        bool advances;
    };
    const std::vector<Case> cases{
        {"nothing published", false, false, 5, false},
        {"an inactive run", true, false, 5, false},
        {"pending cells", true, true, 4, true},
        {"nothing pending still needs a generation", true, true, 0, true},
    };
    for (const Case& c : cases) {
        dialog.generations = 100;
        dialog.pending = c.pending;
        if (c.published)
            dialog.publishRun(c.active);
        if (c.active)
            dialog.setTimer(kRunTimer, 5);
        EXPECT_EQ(play("click segment\nwait rest"), "") << c.name;
        dialog.killTimer(kRunTimer);
        if (c.advances) {
            EXPECT_GT(dialog.generations, 100) << c.name;
            EXPECT_EQ(dialog.pending, 0) << c.name;
        } else {
            EXPECT_EQ(dialog.generations, 100) << c.name;
        }
    }
}

TEST_F(SessionPlayerTest, ShotWritesTheDialogsWindow) {
    QTemporaryDir folder;
    const std::string file = QDir(folder.path()).filePath(QStringLiteral("dialog.png")).toStdString();
    EXPECT_EQ(play("shot " + file), "");
    const QImage shot(QString::fromStdString(file));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), ui::test::topLevelWidget(dialog)->size());
}

TEST_F(SessionPlayerTest, APickerAnswerIsWhatTheNextPickerReturns) {
    struct Case {
        std::string script;
        bool chosen;
        gdi::ColorRef color;
    };
    const gdi::ColorRef start = gdi::rgb(1, 2, 3);
    for (const Case& c : {Case{"picker 10,20,30", true, gdi::rgb(10, 20, 30)}, Case{"picker cancel", false, start},
                          Case{"picker 9,9,9\npicker 0,255,0", true, gdi::rgb(0, 255, 0)}}) {
        EXPECT_EQ(play(c.script), "") << c.script;
        gdi::ColorRef color = start;
        EXPECT_EQ(ui::chooseColor(&dialog, color), c.chosen) << c.script;
        EXPECT_EQ(color, c.color) << c.script;
    }
}

TEST_F(SessionPlayerTest, FailuresNameTheirLine) {
    struct Case {
        std::string script;
        std::string problem;
    };
    const std::vector<Case> cases{
        {"click segment\nclick 999", "2: no control 999"},
        {"select segment 0", "1: control " + std::to_string(kButton) + " is not a drop-down list"},
        {"select highlight-color 4", "1: control " + std::to_string(kCombo) + " has no item 4"},
        {"\nstroke 1,1 16,0", "2: no view point shows pixel 16,0"},
        {"press 0,12", "1: no view point shows pixel 0,12"},
        {"press 2147483647,2147483647", "1: no view point shows pixel 2147483647,2147483647"},
        {"stroke 1,1 2147483647,1", "1: no view point shows pixel 2147483647,1"},
        {"click segment\nclick segment\nfrobnicate", "3: unknown action 'frobnicate'"},
        {"shot no-such-folder/x/y.png", "1: no-such-folder/x/y.png: folder 'no-such-folder/x' does not exist"},
    };
    for (const Case& c : cases) {
        dialog.journal.clear();
        EXPECT_EQ(play(c.script), c.problem) << c.script;
    }
}

}  // namespace
}  // namespace velmora::automation

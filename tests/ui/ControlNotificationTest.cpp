#include "UiTestSupport.h"

#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Inspection.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Styles.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velmora::ui::test {
namespace {

constexpr int kButton = 1062;
constexpr int kCheck = 1077;
constexpr int kCombo = 1071;
constexpr int kLink = 1091;
constexpr int kLabel = 1020;

DialogTemplate controlsTemplate() {
    DialogTemplate box;
    box.style = WS_POPUP | WS_CAPTION;
    box.cx = 200;
    box.cy = 120;
    const std::uint32_t child = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    box.items = {
        {ControlClass::Button, child | BS_PUSHBUTTON, 0, 5, 5, 50, 14, kButton, "Tool", 0},
        {ControlClass::Button, child | BS_AUTOCHECKBOX, 0, 5, 25, 60, 10, kCheck, "Show", 0},
        {ControlClass::ComboBox, child | CBS_DROPDOWNLIST, 0, 5, 40, 50, 60, kCombo, "", 0},
        {ControlClass::Static, WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_CENTER, 0, 100, 5, 80, 10, kLink, "link", 0},
        {ControlClass::Static, WS_CHILD | WS_VISIBLE | SS_RIGHT, 0, 100, 30, 80, 10, kLabel, "label", 0},
    };
    return box;
}

// Records every WM_COMMAND and every mouse press that reaches the dialog itself.
class NotifiedDialog : public Dialog {
public:
    explicit NotifiedDialog(const DialogTemplate& box) : Dialog(box) {}
    std::vector<std::pair<int, unsigned>> commands;
    int pressesOnDialog = 0;

    LResult onCommand(WParam wParam, LParam) {
        commands.emplace_back(loWord(wParam), hiWord(wParam));
        return 0;
    }
    void onLButtonDown(unsigned, Point) { ++pressesOnDialog; }

    VELMORA_DECLARE_MESSAGE_MAP()
};

VELMORA_MESSAGE_MAP(NotifiedDialog, Dialog, wmMessage<WM_COMMAND, &NotifiedDialog::onCommand>(),
                    wmLButtonDown<&NotifiedDialog::onLButtonDown>())

// Takes every key message, as the plug-in's application does, or lets every one through.
class KeyTaker : public Application {
public:
    explicit KeyTaker(bool takes) : m_takes(takes) {}
    struct Key {
        unsigned message;
        unsigned key;
        int windowId;
        friend bool operator==(const Key&, const Key&) = default;
    };
    std::vector<Key> keys;

    bool preTranslateMessage(Message& message) override {
        if (message.message < WM_KEYDOWN || message.message > WM_SYSKEYUP)
            return Application::preTranslateMessage(message);
        keys.push_back({message.message, static_cast<unsigned>(message.wParam), message.window->getDlgCtrlID()});
        return m_takes;
    }

private:
    bool m_takes;
};

class ControlNotificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        startGui();
        ASSERT_TRUE(dialog.create());
        dialog.showWindow(SW_SHOW);
        ASSERT_TRUE(combo.subclassDlgItem(kCombo, &dialog));
        ASSERT_TRUE(check.subclassDlgItem(kCheck, &dialog));
        for (const char* item : {"red", "green", "blue"})
            combo.addString(item);
        settle();
    }

    void click(int id) {
        const QWidget* widget = controlWidget(dialog, id);
        ASSERT_NE(widget, nullptr);
        Window* control = dialog.getDlgItem(id);
        const Rect rect = control->getClientRect();
        QTest::mouseClick(toolkitWindow(dialog), Qt::LeftButton, {},
                          windowPoint(*control, {rect.right / 2, rect.bottom / 2}));
        settle();
    }

    QPoint comboPoint() const {
        const Rect rect = combo.getClientRect();
        return windowPoint(combo, {rect.right / 2, rect.bottom / 2});
    }

    // More items than a popup shows on the test screen, so that the open list can scroll; the
    // fourth selected.
    QComboBox* makeLongList() {
        for (int item = 3; item < 80; ++item)
            combo.addString("colour " + std::to_string(item));
        combo.setCurSel(3);
        return qobject_cast<QComboBox*>(controlWidget(dialog, kCombo));
    }

    // Opens the list with a click, as a user does, and gives the popup's toolkit window.
    QWindow* openList(QComboBox& list) {
        QTest::mouseClick(toolkitWindow(dialog), Qt::LeftButton, {}, comboPoint());
        QWidget* popup = list.view()->window();
        EXPECT_TRUE(runUntil([popup] { return popup->isVisible(); }));
        settle();
        return popup->windowHandle();
    }

    DialogTemplate box = controlsTemplate();
    NotifiedDialog dialog{box};
    ComboBox combo;
    Button check;
};

TEST_F(ControlNotificationTest, ChangesMadeByCodeSendNoNotification) {
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"setCheck", [&] { check.setCheck(BST_CHECKED); }},
        {"BM_SETCHECK", [&] { dialog.getDlgItem(kCheck)->sendMessage(BM_SETCHECK, BST_UNCHECKED); }},
        {"setCurSel", [&] { combo.setCurSel(2); }},
        {"setCurSel out of range", [&] { combo.setCurSel(-1); }},
        {"resetContent and refill",
         [&] {
             combo.resetContent();
             combo.addString("one");
             combo.setCurSel(0);
         }},
        {"enableWindow",
         [&] {
             dialog.getDlgItem(kButton)->enableWindow(false);
             dialog.getDlgItem(kButton)->enableWindow(true);
         }},
        {"setWindowText", [&] { dialog.getDlgItem(kButton)->setWindowText("Reset"); }},
        {"setFocus", [&] { dialog.getDlgItem(kButton)->setFocus(); }},
        {"showWindow",
         [&] {
             check.showWindow(SW_HIDE);
             check.showWindow(SW_SHOW);
         }},
    };
    for (const auto& [name, change] : changes) {
        change();
        settle();
        EXPECT_TRUE(dialog.commands.empty()) << name;
        dialog.commands.clear();
    }
    EXPECT_EQ(check.getCheck(), BST_UNCHECKED);
    EXPECT_EQ(combo.getCurSel(), 0);
}

TEST_F(ControlNotificationTest, TheUsersActionsNotifyOnce) {
    struct Action {
        int id;
        unsigned code;
    };
    for (const Action action : {Action{kButton, BN_CLICKED}, Action{kCheck, BN_CLICKED}, Action{kLink, STN_CLICKED}}) {
        dialog.commands.clear();
        click(action.id);
        const std::vector<std::pair<int, unsigned>> expected{{action.id, action.code}};
        EXPECT_EQ(dialog.commands, expected) << "control " << action.id;
    }
    EXPECT_EQ(check.getCheck(), BST_CHECKED) << "an auto check box checks itself on a click";

    dialog.commands.clear();
    combo.setCurSel(0);
    combo.setFocus();
    QTest::keyClick(toolkitWindow(dialog), Qt::Key_Down);
    settle();
    const std::vector<std::pair<int, unsigned>> selected{{kCombo, CBN_SELCHANGE}};
    EXPECT_EQ(dialog.commands, selected);
    EXPECT_EQ(combo.getCurSel(), 1);
}

// Whether the application takes the keys (as the plug-in's does) or lets them through, an open
// list's keys reach it as the list's own, and neither the list nor the dialog keys act on them.
TEST_F(ControlNotificationTest, KeysOfAnOpenListReachTheApplicationAsTheListsOwnAndChangeNothing) {
    QComboBox& list = *makeLongList();
    for (const bool takes : {true, false}) {
        KeyTaker application(takes);
        QWindow* popup = openList(list);
        ASSERT_NE(popup, nullptr);
        const std::vector<std::pair<Qt::Key, unsigned>> keys{{Qt::Key_1, '1'},
                                                             {Qt::Key_C, 'C'},
                                                             {Qt::Key_Down, VK_DOWN},
                                                             {Qt::Key_Return, VK_RETURN},
                                                             {Qt::Key_Escape, VK_ESCAPE},
                                                             {Qt::Key_Space, VK_SPACE}};
        std::vector<KeyTaker::Key> expected;
        for (const auto& [key, virtualKey] : keys) {
            QTest::keyClick(popup, key);
            expected.push_back({WM_KEYDOWN, virtualKey, kCombo});
            expected.push_back({WM_KEYUP, virtualKey, kCombo});
        }
        settle();
        const std::string where = takes ? "taken" : "let through";
        EXPECT_EQ(application.keys, expected) << where;
        EXPECT_TRUE(list.view()->window()->isVisible()) << where << ": neither Enter nor Escape closes the list";
        EXPECT_EQ(combo.getCurSel(), 3) << where;
        EXPECT_TRUE(dialog.commands.empty()) << where << ": nor do they press a button";
        list.hidePopup();
        settle();
    }
}

TEST_F(ControlNotificationTest, TheWheelChangesNoListOpenOrClosed) {
    QComboBox& list = *makeLongList();
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ControlModifier}})
        for (const int notch : {-120, 120, 120})
            sendWheel(toolkitWindow(dialog), comboPoint(), {0, notch}, modifiers);
    settle();
    EXPECT_EQ(combo.getCurSel(), 3);
    EXPECT_TRUE(dialog.commands.empty());

    QWindow* popup = openList(list);
    QAbstractItemView& items = *list.view();
    const int firstShown = items.indexAt(QPoint(1, 1)).row();
    const QPoint middle = items.viewport()->mapTo(items.window(), items.viewport()->rect().center());
    for (int notch = 0; notch < 3; ++notch)
        sendWheel(popup, middle, {0, -120});
    settle();
    EXPECT_GT(items.indexAt(QPoint(1, 1)).row(), firstShown) << "an open list longer than its popup scrolls";
    EXPECT_TRUE(items.window()->isVisible());
    EXPECT_EQ(combo.getCurSel(), 3);
    EXPECT_TRUE(dialog.commands.empty());
}

TEST_F(ControlNotificationTest, AStaticWithoutNotifyLetsTheClickThroughToTheDialog) {
    click(kLabel);
    EXPECT_EQ(dialog.pressesOnDialog, 1);
    EXPECT_TRUE(dialog.commands.empty());
    click(kLink);
    EXPECT_EQ(dialog.pressesOnDialog, 1) << "with SS_NOTIFY the static takes the click";
}

TEST_F(ControlNotificationTest, ControlsCarryTheirIdsAndWindowsPublishNamedValues) {
    for (const int id : {kButton, kCheck, kCombo, kLink, kLabel})
        EXPECT_NE(controlWidget(dialog, id), nullptr) << "control " << id;
    dialog.publish("running", true);
    dialog.publish("tool", std::int64_t{3});
    dialog.publish("scale", 0.5);
    dialog.publish("state", std::string("segmented"));
    const QWidget* top = topLevelWidget(dialog);
    EXPECT_EQ(top->property("running"), QVariant(true));
    EXPECT_EQ(top->property("tool"), QVariant::fromValue<qlonglong>(3));
    EXPECT_EQ(top->property("scale"), QVariant(0.5));
    EXPECT_EQ(top->property("state"), QVariant(QStringLiteral("segmented")));
}

TEST_F(ControlNotificationTest, WindowsPublishFunctionsOnTheirOwnWidget) {
    Window* button = dialog.getDlgItem(kButton);
    EXPECT_EQ(toolkitWidget(dialog), topLevelWidget(dialog));
    EXPECT_EQ(toolkitWidget(*button), controlWidget(dialog, kButton));
    button->publishFunction("sum", [](const std::vector<InspectionValue>& arguments) {
        std::int64_t total = 0;
        for (const InspectionValue& argument : arguments)
            total += std::get<std::int64_t>(argument);
        return std::vector<InspectionValue>{total, std::string("done")};
    });
    button->publish("plain", std::int64_t{4});
    const InspectionFunction sum = inspectedFunction(*controlWidget(dialog, kButton), "sum");
    ASSERT_TRUE(sum);
    const std::vector<InspectionValue> expected{std::int64_t{7}, std::string("done")};
    EXPECT_EQ(sum({std::int64_t{3}, std::int64_t{4}}), expected);
    EXPECT_FALSE(inspectedFunction(*controlWidget(dialog, kButton), "plain")) << "a value is not a function";
    EXPECT_FALSE(inspectedFunction(*topLevelWidget(dialog), "sum")) << "published on the button only";
    Window none;
    EXPECT_EQ(toolkitWidget(none), nullptr);
}

}  // namespace
}  // namespace velmora::ui::test

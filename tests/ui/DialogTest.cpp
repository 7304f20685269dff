#include "UiTestSupport.h"

#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Styles.h"
#include "platform/ui/ToolTip.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace velmora::ui::test {
namespace {

constexpr unsigned kFinish = WM_USER + 5;
constexpr unsigned kCheckStillOpen = WM_USER + 6;
constexpr int kStillOpen = -7;

// The box's controls besides OK and Cancel.
constexpr int kGo = 1001;
constexpr int kCheck = 1077;
constexpr int kCombo = 1070;
constexpr int kLabel = 1020;
constexpr int kStatic = 1088;

DialogTemplate boxTemplate() {
    DialogTemplate box;
    box.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT;
    box.cx = 200;
    box.cy = 100;
    box.caption = "Box";
    box.fontName = "Sans";
    const std::uint32_t child = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    box.items = {
        {ControlClass::Button, child | BS_DEFPUSHBUTTON, 0, 140, 5, 50, 14, IDOK, "OK", 0},
        {ControlClass::Button, child | BS_PUSHBUTTON, 0, 140, 22, 50, 14, IDCANCEL, "Cancel", 0},
        {ControlClass::Button, child | BS_PUSHBUTTON, 0, 140, 39, 50, 14, kGo, "Go", 0},
        {ControlClass::Button, child | BS_AUTOCHECKBOX, 0, 7, 11, 59, 10, kCheck, "Show highlight", 0},
        {ControlClass::ComboBox, child | CBS_DROPDOWNLIST | WS_VSCROLL, 0, 7, 30, 35, 70, kCombo, "", 0},
        {ControlClass::Static, WS_CHILD | WS_VISIBLE | SS_RIGHT | WS_GROUP, 0, 7, 60, 42, 10, kLabel, "Brush size:", 0},
        {ControlClass::Static, WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 7, 80, 100, 10, kStatic, "  Static", 0},
    };
    return box;
}

// A dialog that runs a script once its modal loop is up, and records how it ended.
class ScriptedDialog : public Dialog {
public:
    explicit ScriptedDialog(const DialogTemplate& box) : Dialog(box) {}

    std::function<void(ScriptedDialog&)> script;
    std::vector<std::string> events;

    bool onInitDialog() override {
        const bool focus = Dialog::onInitDialog();
        QTimer::singleShot(0, [this] {
            if (script)
                script(*this);
            // Queued behind whatever the script posted.
            postMessage(kCheckStillOpen);
        });
        return focus;
    }
    void onOK() override {
        events.push_back("ok");
        Dialog::onOK();
    }
    void onCancel() override {
        events.push_back("cancel");
        Dialog::onCancel();
    }
    LResult onFinish(WParam result, LParam) {
        events.push_back("finish");
        endDialog(static_cast<int>(result));
        events.push_back("after endDialog");
        return 0;
    }
    LResult onCheckStillOpen(WParam, LParam) {
        if (isModalRunning())
            endDialog(kStillOpen);
        return 0;
    }

    VELMORA_DECLARE_MESSAGE_MAP()
};

VELMORA_MESSAGE_MAP(ScriptedDialog, Dialog, wmMessage<kFinish, &ScriptedDialog::onFinish>(),
                    wmMessage<kCheckStillOpen, &ScriptedDialog::onCheckStillOpen>())

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { startGui(); }
    DialogTemplate box = boxTemplate();
};

TEST_F(DialogTest, AModalRunReturnsTheResultThatAPostedMessageEndedItWith) {
    ScriptedDialog dialog(box);
    int windowsDuringRun = 0;
    dialog.script = [&](ScriptedDialog& self) {
        windowsDuringRun = self.exists() ? 1 : 0;
        self.postMessage(kFinish, 42);
    };
    EXPECT_EQ(dialog.doModal(), 42);
    EXPECT_EQ(windowsDuringRun, 1);
    EXPECT_FALSE(dialog.exists()) << "the window goes with the run";
    const std::vector<std::string> expected{"finish", "after endDialog"};
    EXPECT_EQ(dialog.events, expected) << "the loop ends once the handler has returned";

    dialog.events.clear();
    EXPECT_EQ(dialog.doModal(), 42) << "the same object runs again";
}

TEST_F(DialogTest, TemplateControlsAreLaidOutInDialogUnitsAtTheStatedBaseUnits) {
    ASSERT_EQ(kDialogBaseUnitX, 6);
    ASSERT_EQ(kDialogBaseUnitY, 13);
    struct Expected {
        int id;
        QRect pixels;
    };
    // x * 6 / 4 and y * 13 / 8, rounded half away from zero, each of x, y, width and height.
    const std::vector<Expected> table{
        {IDOK, QRect(210, 8, 75, 23)},   {IDCANCEL, QRect(210, 36, 75, 23)}, {kCheck, QRect(11, 18, 89, 16)},
        {kLabel, QRect(11, 98, 63, 16)}, {kGo, QRect(210, 63, 75, 23)},
    };
    ScriptedDialog dialog(box);
    std::vector<QRect> found;
    QRect comboGeometry;
    QSize client;
    dialog.script = [&](ScriptedDialog& self) {
        for (const Expected& row : table)
            found.push_back(controlWidget(self, row.id)->geometry());
        comboGeometry = controlWidget(self, kCombo)->geometry();
        const Rect rect = self.getClientRect();
        client = QSize(rect.right, rect.bottom);
    };
    EXPECT_EQ(dialog.doModal(), kStillOpen);
    ASSERT_EQ(found.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(found[i], table[i].pixels) << "control " << table[i].id;
    EXPECT_EQ(client, QSize(300, 163));
    EXPECT_EQ(comboGeometry.topLeft(), QPoint(11, 49));
    EXPECT_EQ(comboGeometry.width(), 53) << "the template height is how far the list drops";
}

// Records the key messages it sees and, when told to, consumes them.
class KeyApplication : public Application {
public:
    bool consume = false;
    std::vector<std::pair<unsigned, unsigned>> keys;

    bool preTranslateMessage(Message& message) override {
        if (message.message >= WM_KEYDOWN && message.message <= WM_SYSKEYUP) {
            keys.emplace_back(message.message, static_cast<unsigned>(message.wParam));
            if (consume)
                return true;
        }
        return Application::preTranslateMessage(message);
    }
};

struct KeyCase {
    std::string name;
    std::function<void(QWindow*)> press;
    int resultWhenNotConsumed;
    std::vector<std::string> eventsWhenNotConsumed;
    bool focusMovesWhenNotConsumed;
};

std::vector<KeyCase> dialogKeys() {
    return {
        {"Escape", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Escape); }, IDCANCEL, {"cancel"}, false},
        {"Enter", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Return); }, IDOK, {"ok"}, false},
        {"Tab", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Tab); }, kStillOpen, {}, true},
        {"Alt+F4",
         [](QWindow* w) {
             QTest::keyPress(w, Qt::Key_Alt, Qt::AltModifier);
             QTest::keyClick(w, Qt::Key_F4, Qt::AltModifier);
             QTest::keyRelease(w, Qt::Key_Alt);
         },
         IDCANCEL,
         {"cancel"},
         false},
        {"Ctrl+S", [](QWindow* w) { QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier); }, kStillOpen, {}, false},
    };
}

TEST_F(DialogTest, DialogKeysNeverReachTheDialogWhenTheApplicationConsumesThem) {
    for (const bool consume : {true, false}) {
        for (const KeyCase& key : dialogKeys()) {
            KeyApplication application;
            application.consume = consume;
            ScriptedDialog dialog(box);
            // Control ids: the control objects go with the run.
            int focusBefore = 0;
            int focusAfter = 0;
            const auto focusId = [] { return Window::getFocus() ? Window::getFocus()->getDlgCtrlID() : 0; };
            int shortcuts = 0;
            dialog.script = [&](ScriptedDialog& self) {
                // A toolkit shortcut on the dialog, which fires only in the active window.
                auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), topLevelWidget(self));
                QObject::connect(shortcut, &QShortcut::activated, [&shortcuts] { ++shortcuts; });
                EXPECT_TRUE(runUntil([&] { return topLevelWidget(self)->isActiveWindow(); }));
                focusBefore = focusId();
                key.press(toolkitWindow(self));
                focusAfter = focusId();
            };
            const int result = dialog.doModal();
            const std::string where = key.name + (consume ? ", consumed" : ", let through");
            EXPECT_FALSE(application.keys.empty()) << where << ": the application saw the keys";
            EXPECT_EQ(shortcuts, 0) << where << ": keys in our windows never fire the toolkit's shortcuts";
            EXPECT_EQ(focusBefore, IDOK) << where << ": the first tab stop has the focus";
            if (consume) {
                EXPECT_EQ(result, kStillOpen) << where;
                EXPECT_TRUE(dialog.events.empty()) << where;
                EXPECT_EQ(focusAfter, focusBefore) << where;
            } else {
                EXPECT_EQ(result, key.resultWhenNotConsumed) << where;
                EXPECT_EQ(dialog.events, key.eventsWhenNotConsumed) << where;
                EXPECT_EQ(focusAfter, key.focusMovesWhenNotConsumed ? IDCANCEL : IDOK) << where;
            }
        }
    }
}

// Exchanges a check box and the hint line with its members, and answers tooltip requests.
class ExchangingDialog : public ScriptedDialog {
public:
    using ScriptedDialog::ScriptedDialog;
    Button check;
    int show = BST_CHECKED;
    std::string hint = "hello";

    void doDataExchange(DataExchange& exchange) override {
        ddxControl(exchange, kCheck, check);
        ddxCheck(exchange, kCheck, show);
        ddxText(exchange, kStatic, hint);
    }
    bool onInitDialog() override {
        enableToolTips();
        return ScriptedDialog::onInitDialog();
    }
    bool onToolTipText(unsigned, NotifyHeader* header, LResult* result) {
        auto* request = reinterpret_cast<ToolTipTextW*>(header);
        const Window* control = (request->flags & TTF_IDISHWND) ? reinterpret_cast<Window*>(header->idFrom) : nullptr;
        if (control != nullptr && control->getDlgCtrlID() == kGo)
            std::copy_n(u"Go there", 9, request->text);
        *result = 0;
        return true;
    }

    VELMORA_DECLARE_MESSAGE_MAP()
};

VELMORA_MESSAGE_MAP(ExchangingDialog, ScriptedDialog,
                    wmNotifyExRange<TTN_NEEDTEXTW, 0, 0xFFFF, &ExchangingDialog::onToolTipText>())

TEST_F(DialogTest, DataExchangeMovesValuesBetweenMembersAndControls) {
    ExchangingDialog dialog(box);
    dialog.script = [](ScriptedDialog& self) {
        auto& exchanging = static_cast<ExchangingDialog&>(self);
        EXPECT_TRUE(exchanging.check.exists()) << "bound by the first exchange";
        EXPECT_TRUE(qobject_cast<QCheckBox*>(controlWidget(self, kCheck))->isChecked());
        EXPECT_EQ(qobject_cast<QLabel*>(controlWidget(self, kStatic))->text(), QStringLiteral("hello"));

        const Rect rect = exchanging.check.getClientRect();
        QTest::mouseClick(toolkitWindow(self), Qt::LeftButton, {}, windowPoint(exchanging.check, {5, rect.bottom / 2}));
        EXPECT_EQ(exchanging.show, BST_CHECKED) << "members change only with an exchange";
        self.updateData(true);
        EXPECT_EQ(exchanging.show, BST_UNCHECKED);

        exchanging.hint = "bye";
        exchanging.show = BST_CHECKED;
        self.updateData(false);
        EXPECT_EQ(qobject_cast<QLabel*>(controlWidget(self, kStatic))->text(), QStringLiteral("bye"));
        EXPECT_EQ(exchanging.check.getCheck(), BST_CHECKED);
    };
    EXPECT_EQ(dialog.doModal(), kStillOpen);
    EXPECT_FALSE(dialog.check.exists()) << "the member control loses its window with the dialog";
}

TEST_F(DialogTest, TooltipTextsAreAskedOfTheDialog) {
    ExchangingDialog dialog(box);
    QString shown;
    bool hidden = false;
    dialog.script = [&](ScriptedDialog& self) {
        const auto askAbout = [&self](int id) {
            QWidget* control = controlWidget(self, id);
            QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(control, &help);
        };
        askAbout(kGo);
        shown = QToolTip::isVisible() ? QToolTip::text() : QString();
        askAbout(IDOK);
        hidden = runUntil([] { return !QToolTip::isVisible(); });
    };
    dialog.doModal();
    EXPECT_EQ(shown, QStringLiteral("Go there"));
    EXPECT_TRUE(hidden) << "an empty text shows no tip";
}

TEST_F(DialogTest, TheColourPickerKeepsItsOwnKeys) {
    KeyApplication application;
    application.consume = true;
    ScriptedDialog dialog(box);
    std::vector<bool> answers;
    gdi::ColorRef color = gdi::rgb(10, 20, 30);
    dialog.script = [&](ScriptedDialog& self) {
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            QTimer::singleShot(0, [key] {
                QWidget* picker = QApplication::activeModalWidget();
                ASSERT_NE(picker, nullptr);
                QTest::keyClick(picker->windowHandle(), key);
            });
            answers.push_back(chooseColor(&self, color));
        }
    };
    EXPECT_EQ(dialog.doModal(), kStillOpen);
    EXPECT_EQ(answers, (std::vector<bool>{false, true})) << "Escape cancels the picker, Enter accepts it";
    EXPECT_EQ(color, gdi::rgb(10, 20, 30));
    EXPECT_TRUE(application.keys.empty()) << "the picker's keys are not ours";
}

}  // namespace
}  // namespace velmora::ui::test

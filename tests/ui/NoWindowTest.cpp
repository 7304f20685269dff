#include "UiTestSupport.h"

#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Static.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/ToolTip.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora::ui::test {
namespace {

// Any timer and control ids serve.
constexpr std::uintptr_t kTimer = 16851;
constexpr int kCheck = 1077;

// Objects as the plug-in keeps them in static storage: constructed while the module loads.
Window staticWindow;
Dialog staticDialog(129);
ComboBox staticCombo;
Application staticApplication;

struct Call {
    std::string name;
    std::function<bool()> answersNothing;
};

// Every call on an object without a window does nothing and answers null, zero or false.
std::vector<Call> callsWithoutWindow() {
    return {
        {"exists", [] { return !staticWindow.exists(); }},
        {"sendMessage", [] { return staticWindow.sendMessage(WM_USER, 1, 2) == 0; }},
        {"postMessage", [] { return !staticWindow.postMessage(WM_USER, 1, 2); }},
        {"setTimer", [] { return staticWindow.setTimer(kTimer, 3) == 0; }},
        {"killTimer", [] { return !staticWindow.killTimer(kTimer); }},
        {"getClientRect", [] { return staticWindow.getClientRect() == Rect{}; }},
        {"getWindowRect", [] { return staticWindow.getWindowRect() == Rect{}; }},
        {"moveWindow", [] { return !staticWindow.moveWindow(1, 2, 3, 4); }},
        {"showWindow", [] { return !staticWindow.showWindow(SW_SHOW) && !staticWindow.isWindowVisible(); }},
        {"enableWindow", [] { return !staticWindow.enableWindow(false) && !staticWindow.isWindowEnabled(); }},
        {"getParent", [] { return staticWindow.getParent() == nullptr && staticWindow.getTopLevel() == nullptr; }},
        {"getDlgItem", [] { return staticDialog.getDlgItem(kCheck) == nullptr && staticDialog.children().empty(); }},
        {"getDlgCtrlID", [] { return staticWindow.getDlgCtrlID() == 0 && staticWindow.getStyle() == 0; }},
        {"setWindowText",
         [] {
             staticWindow.setWindowText("text");
             return staticWindow.getWindowText().empty();
         }},
        {"scroll bars",
         [] {
             ScrollInfo info;
             info.mask = SIF_ALL;
             return staticWindow.setScrollInfo(SB_HORZ, info) == 0 && !staticWindow.getScrollInfo(SB_HORZ, info) &&
                    staticWindow.getScrollPos(SB_VERT) == 0;
         }},
        {"paint",
         [] {
             staticWindow.invalidate();
             staticWindow.updateWindow();
             PaintStruct paint;
             return staticWindow.beginPaint(paint) == nullptr && paint.dc == nullptr &&
                    !staticWindow.redrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
         }},
        {"focus and capture",
         [] { return staticWindow.setFocus() == nullptr && staticWindow.setCapture() == nullptr; }},
        {"fonts", [] { return staticWindow.getFont() == nullptr; }},
        {"publish",
         [] {
             staticWindow.publish("scale", 2.0);
             return true;
         }},
        {"updateData", [] { return !staticDialog.updateData(false) && !staticDialog.isModalRunning(); }},
        {"combo box",
         [] {
             return staticCombo.getCurSel() == CB_ERR && staticCombo.setCurSel(1) == CB_ERR &&
                    staticCombo.getItemData(0) == CB_ERR && staticCombo.addString("9") == 0;
         }},
        {"destroyWindow", [] { return !staticWindow.destroyWindow(); }},
    };
}

void expectEveryCallAnswersNothing() {
    for (const Call& call : callsWithoutWindow())
        EXPECT_TRUE(call.answersNothing()) << call.name;
}

TEST(NoWindowTest, CallsAnswerNothingAndCreateNoToolkitObjectBeforeAnApplicationExists) {
    ASSERT_EQ(QCoreApplication::instance(), nullptr) << "nothing made one while the module loaded";
    expectEveryCallAnswersNothing();
    staticDialog.endDialog(IDOK);
    EXPECT_EQ(Window::getFocus(), nullptr);
    EXPECT_EQ(Window::getCapture(), nullptr);
    EXPECT_EQ(getSystemMetrics(SM_CXSCREEN), 1920);
    EXPECT_EQ(getSystemMetrics(SM_CYSCREEN), 1080);
    EXPECT_EQ(QCoreApplication::instance(), nullptr) << "calls without a window need no toolkit";
}

TEST(NoWindowTest, CallsAnswerNothingOnceAnApplicationExists) {
    startGui();
    expectEveryCallAnswersNothing();
}

TEST(NoWindowTest, TheApplicationIsMadeOnFirstNeedAndKept) {
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    Window window;
    ASSERT_TRUE(window.create({}, WS_POPUP, {0, 0, 10, 10}, nullptr, 302));
    QCoreApplication* made = QCoreApplication::instance();
    ASSERT_NE(made, nullptr);
    window.destroyWindow();
    ASSERT_TRUE(ensureGuiApplication());
    EXPECT_EQ(QCoreApplication::instance(), made);
    EXPECT_EQ(getSystemMetrics(SM_CXSCREEN), 1920) << "headless the screen stays the fixed one";
    EXPECT_EQ(getSystemMetrics(SM_CYSCREEN), 1080);
}

TEST(NoWindowTest, AControlWithoutItsWindowAnswersNothingAfterItsDialogIsGone) {
    startGui();
    DialogTemplate dialogTemplate;
    dialogTemplate.cx = 100;
    dialogTemplate.cy = 50;
    dialogTemplate.items.push_back(
        {ControlClass::Button, BS_AUTOCHECKBOX | WS_VISIBLE, 0, 5, 5, 40, 10, kCheck, "Show", 0});
    Dialog dialog(dialogTemplate);
    Button check;
    ASSERT_TRUE(dialog.create());
    ASSERT_TRUE(check.subclassDlgItem(kCheck, &dialog));
    check.setCheck(BST_CHECKED);
    EXPECT_EQ(check.getCheck(), BST_CHECKED);
    dialog.destroyWindow();
    EXPECT_FALSE(check.exists());
    EXPECT_EQ(check.getCheck(), 0);
    EXPECT_EQ(check.sendMessage(BM_SETCHECK, BST_CHECKED), 0);
}

}  // namespace
}  // namespace velmora::ui::test

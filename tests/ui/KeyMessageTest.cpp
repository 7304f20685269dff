#include "UiTestSupport.h"

#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Styles.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

namespace velmora::ui::test {
namespace {

struct KeyMessage {
    unsigned message;
    unsigned key;
    bool wasDown;
    bool altHeld;
    friend bool operator==(const KeyMessage&, const KeyMessage&) = default;
};

std::ostream& operator<<(std::ostream& out, const KeyMessage& m) {
    return out << "{0x" << std::hex << m.message << ", " << std::dec << m.key << (m.wasDown ? ", was down" : "")
               << (m.altHeld ? ", alt" : "") << "}";
}

// Takes every key message before any window sees it.
class KeyFilter : public Application {
public:
    std::vector<KeyMessage> seen;
    bool preTranslateMessage(Message& message) override {
        if (message.message < WM_KEYDOWN || message.message > WM_SYSKEYUP)
            return Application::preTranslateMessage(message);
        const auto flags = static_cast<std::uint32_t>(message.lParam) >> 16;
        seen.push_back({message.message, static_cast<unsigned>(message.wParam), (flags & KF_REPEAT) != 0,
                        (flags & KF_ALTDOWN) != 0});
        return true;
    }
};

void sendKey(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    QWidget* receiver = QApplication::focusWidget();
    if (receiver == nullptr)
        receiver = QWidget::find(window->winId());
    QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(receiver, &event);
}

struct KeyCase {
    std::string name;
    std::function<void(QWindow*)> type;
    std::vector<KeyMessage> expected;
};

std::vector<KeyCase> keyCases() {
    const auto down = [](unsigned key) { return KeyMessage{WM_KEYDOWN, key, false, false}; };
    const auto up = [](unsigned key) { return KeyMessage{WM_KEYUP, key, true, false}; };
    return {
        {"a letter", [](QWindow* w) { QTest::keyClick(w, Qt::Key_B); }, {down('B'), up('B')}},
        // The simulation presses and releases the modifier keys around the key.
        {"a shifted letter is its key",
         [](QWindow* w) { QTest::keyClick(w, Qt::Key_Z, Qt::ShiftModifier); },
         {down(VK_SHIFT), down('Z'), up('Z'), up(VK_SHIFT)}},
        {"a shifted digit is its digit",
         [](QWindow* w) { QTest::keyClick(w, Qt::Key_Exclam, Qt::ShiftModifier); },
         {down(VK_SHIFT), down('1'), up('1'), up(VK_SHIFT)}},
        {"digits of the keypad",
         [](QWindow* w) { QTest::keyClick(w, Qt::Key_5, Qt::KeypadModifier); },
         {down(VK_NUMPAD0 + 5), up(VK_NUMPAD0 + 5)}},
        {"Space, Escape, Enter, Tab",
         [](QWindow* w) {
             for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab})
                 QTest::keyClick(w, key);
         },
         {down(VK_SPACE), up(VK_SPACE), down(VK_ESCAPE), up(VK_ESCAPE), down(VK_RETURN), up(VK_RETURN), down(VK_TAB),
          up(VK_TAB)}},
        {"Alt makes system keys until it is released",
         [](QWindow* w) {
             QTest::keyClick(w, Qt::Key_X, Qt::AltModifier);
             QTest::keyClick(w, Qt::Key_X);
         },
         {{WM_SYSKEYDOWN, VK_MENU, false, true},
          {WM_SYSKEYDOWN, 'X', false, true},
          {WM_SYSKEYUP, 'X', true, true},
          {WM_SYSKEYUP, VK_MENU, true, true},
          down('X'),
          up('X')}},
        // Alt's own events and the keys pressed with it need not carry the Alt modifier.
        {"Alt counts from its key code",
         [](QWindow* w) {
             sendKey(w, QEvent::KeyPress, Qt::Key_Alt, {}, false);
             sendKey(w, QEvent::KeyPress, Qt::Key_E, {}, false);
             sendKey(w, QEvent::KeyRelease, Qt::Key_E, {}, false);
             sendKey(w, QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier, false);
             sendKey(w, QEvent::KeyPress, Qt::Key_E, Qt::AltModifier, false);
         },
         {{WM_SYSKEYDOWN, VK_MENU, false, true},
          {WM_SYSKEYDOWN, 'E', false, true},
          {WM_SYSKEYUP, 'E', true, true},
          {WM_SYSKEYUP, VK_MENU, true, true},
          down('E')}},
        {"auto-repeat gives repeated key-downs",
         [](QWindow* w) {
             sendKey(w, QEvent::KeyPress, Qt::Key_H, {}, false);
             for (int i = 0; i < 2; ++i) {
                 sendKey(w, QEvent::KeyRelease, Qt::Key_H, {}, true);
                 sendKey(w, QEvent::KeyPress, Qt::Key_H, {}, true);
             }
             sendKey(w, QEvent::KeyRelease, Qt::Key_H, {}, false);
         },
         {down('H'), {WM_KEYDOWN, 'H', true, false}, {WM_KEYDOWN, 'H', true, false}, up('H')}},
    };
}

TEST(KeyMessageTest, KeysReachTheApplicationAsKeyMessages) {
    startGui();
    for (const KeyCase& keyCase : keyCases()) {
        KeyFilter filter;
        Window window;
        ASSERT_TRUE(window.create({}, WS_POPUP | WS_VISIBLE, {10, 10, 110, 110}, nullptr, 303));
        QWindow* toolkit = toolkitWindow(window);
        ASSERT_NE(toolkit, nullptr);
        keyCase.type(toolkit);
        settle();
        EXPECT_EQ(filter.seen, keyCase.expected) << keyCase.name;
    }
}

}  // namespace
}  // namespace velmora::ui::test

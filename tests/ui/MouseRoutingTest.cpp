#include "UiTestSupport.h"

#include "platform/ui/Application.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Styles.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <QTest>

#include <string>
#include <vector>

namespace velmora::ui::test {
namespace {

struct Seen {
    std::string window;
    unsigned message;
    unsigned flags;
    Point point;
    int wheelDelta = 0;
    friend bool operator==(const Seen&, const Seen&) = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << "{" << seen.window << " 0x" << std::hex << seen.message << std::dec << " flags " << seen.flags
               << " at " << seen.point.x << "," << seen.point.y << " delta " << seen.wheelDelta << "}";
}

std::vector<Seen>& journal() {
    static std::vector<Seen> seen;
    return seen;
}

// Logs its mouse messages and WM_SETCURSOR, which comes before each of them; a pane that passes the
// wheel on gives it to its default processing.
class Pane : public Window {
public:
    explicit Pane(std::string name, bool passesWheelOn = false)
        : m_name(std::move(name)), m_passesWheelOn(passesWheelOn) {}

    void onMouseMove(unsigned flags, Point point) { journal().push_back({m_name, WM_MOUSEMOVE, flags, point}); }
    void onLButtonDown(unsigned flags, Point point) { journal().push_back({m_name, WM_LBUTTONDOWN, flags, point}); }
    void onLButtonUp(unsigned flags, Point point) { journal().push_back({m_name, WM_LBUTTONUP, flags, point}); }
    bool onSetCursor(Window* window, unsigned hit, unsigned message) {
        journal().push_back({m_name, WM_SETCURSOR, message, {window == this ? 1 : 0, static_cast<std::int32_t>(hit)}});
        return defaultProc() != 0;
    }
    bool onMouseWheel(unsigned flags, int delta, Point screenPoint) {
        return wheel(WM_MOUSEWHEEL, flags, delta, screenPoint);
    }
    bool onMouseHWheel(unsigned flags, int delta, Point screenPoint) {
        return wheel(WM_MOUSEHWHEEL, flags, delta, screenPoint);
    }

    VELMORA_DECLARE_MESSAGE_MAP()

private:
    bool wheel(unsigned message, unsigned flags, int delta, Point screenPoint) {
        journal().push_back({m_name, message, flags, screenPoint, delta});
        return m_passesWheelOn ? defaultProc() != 0 : true;
    }

    std::string m_name;
    bool m_passesWheelOn;
};

VELMORA_MESSAGE_MAP(Pane, Window, wmMouseMove<&Pane::onMouseMove>(), wmLButtonDown<&Pane::onLButtonDown>(),
                    wmLButtonUp<&Pane::onLButtonUp>(), wmSetCursor<&Pane::onSetCursor>(),
                    wmMouseWheel<&Pane::onMouseWheel>(), wmMouseHWheel<&Pane::onMouseHWheel>())

class MouseRoutingTest : public ::testing::Test {
protected:
    void SetUp() override {
        startGui();
        journal().clear();
        ASSERT_TRUE(top.create({}, WS_POPUP | WS_VISIBLE, {100, 100, 400, 300}, nullptr, 304));
        ASSERT_TRUE(left.create({}, WS_CHILD | WS_VISIBLE, {0, 0, 100, 100}, &top, 1));
        ASSERT_TRUE(right.create({}, WS_CHILD | WS_VISIBLE, {150, 0, 250, 100}, &top, 2));
        settle();
        journal().clear();
    }

    // The mouse messages; each must follow a WM_SETCURSOR for itself (which its window's default
    // processing also offers to the parent).
    std::vector<Seen> mouseMessages() {
        std::vector<Seen> result;
        const std::vector<Seen>& all = journal();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].message == WM_SETCURSOR)
                continue;
            if (!captured) {
                const Seen request{all[i].window, WM_SETCURSOR, all[i].message, {1, HTCLIENT}};
                bool asked = false;
                for (std::size_t j = i; j > 0 && all[j - 1].message == WM_SETCURSOR; --j)
                    asked = asked || all[j - 1] == request;
                EXPECT_TRUE(asked) << "WM_SETCURSOR before " << all[i];
            }
            result.push_back(all[i]);
        }
        return result;
    }

    QPoint at(const Window& window, Point client) { return windowPoint(window, client); }

    Pane top{"top"};
    Pane left{"left"};
    Pane right{"right", true};
    bool captured = false;
};

TEST_F(MouseRoutingTest, MovesGoToTheWindowUnderThePointerWithOrWithoutAButton) {
    QWindow* window = toolkitWindow(top);
    QTest::mouseMove(window, at(left, {10, 10}));
    QTest::mousePress(window, Qt::LeftButton, {}, at(left, {20, 10}));
    QTest::mouseMove(window, at(left, {30, 10}));
    QTest::mouseMove(window, at(top, {120, 50}));
    QTest::mouseMove(window, at(right, {5, 6}));
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(right, {7, 8}));
    QTest::mouseMove(window, at(right, {9, 9}));
    settle();
    // The simulated pointer moves to a press or release point first.
    const std::vector<Seen> expected{
        {"left", WM_MOUSEMOVE, 0, {10, 10}},
        {"left", WM_MOUSEMOVE, 0, {20, 10}},
        {"left", WM_LBUTTONDOWN, MK_LBUTTON, {20, 10}},
        {"left", WM_MOUSEMOVE, MK_LBUTTON, {30, 10}},
        {"top", WM_MOUSEMOVE, MK_LBUTTON, {120, 50}},
        {"right", WM_MOUSEMOVE, MK_LBUTTON, {5, 6}},
        {"right", WM_MOUSEMOVE, MK_LBUTTON, {7, 8}},
        {"right", WM_LBUTTONUP, 0, {7, 8}},
        {"right", WM_MOUSEMOVE, 0, {9, 9}},
    };
    EXPECT_EQ(mouseMessages(), expected);
}

TEST_F(MouseRoutingTest, ACapturingWindowGetsEveryMouseMessageInItsOwnCoordinates) {
    QWindow* window = toolkitWindow(top);
    left.setCapture();
    captured = true;
    EXPECT_EQ(Window::getCapture(), &left);
    QTest::mouseMove(window, at(right, {5, 6}));
    QTest::mousePress(window, Qt::LeftButton, {}, at(right, {5, 6}));
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(top, {120, 50}));
    Window::releaseCapture();
    EXPECT_EQ(Window::getCapture(), nullptr);
    settle();
    const std::vector<Seen> expected{
        {"left", WM_MOUSEMOVE, 0, {155, 6}},
        {"left", WM_LBUTTONDOWN, MK_LBUTTON, {155, 6}},
        {"left", WM_MOUSEMOVE, MK_LBUTTON, {120, 50}},
        {"left", WM_LBUTTONUP, 0, {120, 50}},
    };
    EXPECT_EQ(mouseMessages(), expected);
    for (const Seen& seen : journal())
        EXPECT_NE(seen.message, static_cast<unsigned>(WM_SETCURSOR)) << "no cursor requests while captured";
}

// The wheel's point is in screen coordinates; the horizontal wheel is positive to the right, the
// toolkit's angle to the left.
TEST_F(MouseRoutingTest, TheWheelGoesToTheWindowUnderThePointerAndOnUpTheChainOfThoseThatPassItOn) {
    struct WheelCase {
        std::string name;
        Window* over;
        QPoint angle;
        Qt::KeyboardModifiers modifiers;
        std::vector<std::pair<std::string, Seen>> expected;  // window, and message, flags, delta
    };
    const auto seen = [](unsigned message, unsigned flags, int delta) { return Seen{"", message, flags, {}, delta}; };
    const std::vector<WheelCase> cases{
        {"a notch forward", &left, {0, 120}, {}, {{"left", seen(WM_MOUSEWHEEL, 0, 120)}}},
        {"backward with Ctrl, passed on to the parent",
         &right,
         {0, -240},
         Qt::ControlModifier,
         {{"right", seen(WM_MOUSEWHEEL, MK_CONTROL, -240)}, {"top", seen(WM_MOUSEWHEEL, MK_CONTROL, -240)}}},
        {"to the left, with Shift",
         &left,
         {120, 0},
         Qt::ShiftModifier,
         {{"left", seen(WM_MOUSEHWHEEL, MK_SHIFT, -120)}}},
        {"both wheels at once, over the parent",
         &top,
         {-120, 60},
         {},
         {{"top", seen(WM_MOUSEWHEEL, 0, 60)}, {"top", seen(WM_MOUSEHWHEEL, 0, 120)}}},
    };
    for (const WheelCase& wheelCase : cases) {
        journal().clear();
        const Point client = wheelCase.over == &top ? Point{120, 50} : Point{30, 40};
        sendWheel(toolkitWindow(top), at(*wheelCase.over, client), wheelCase.angle, wheelCase.modifiers);
        settle();
        Point screen = client;
        wheelCase.over->clientToScreen(screen);
        std::vector<Seen> expected;
        for (auto [window, message] : wheelCase.expected) {
            message.window = window;
            message.point = screen;
            expected.push_back(message);
        }
        std::vector<Seen> wheels;
        for (const Seen& message : journal())
            if (message.message == WM_MOUSEWHEEL || message.message == WM_MOUSEHWHEEL)
                wheels.push_back(message);
        EXPECT_EQ(wheels, expected) << wheelCase.name;
    }
}

TEST_F(MouseRoutingTest, TheCursorSetForAWindowShowsOverIt) {
    const Cursor* wait = loadSystemCursor(IDC_WAIT);
    QTest::mouseMove(toolkitWindow(top), at(left, {10, 10}));
    settle();
    const Cursor* previous = setCursor(wait);
    EXPECT_EQ(getCursor(), wait);
    EXPECT_EQ(setCursor(previous), wait);
    Point pointer = getCursorPos();
    left.screenToClient(pointer);
    EXPECT_EQ(pointer, (Point{10, 10})) << "the pointer position follows the input";
}

}  // namespace
}  // namespace velmora::ui::test

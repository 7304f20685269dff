#include "UiTestSupport.h"

#include "platform/ui/Styles.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace velmora::ui::test {
namespace {

constexpr unsigned kStep = WM_USER + 1;
constexpr unsigned kChain = WM_USER + 2;
constexpr int kChainLength = 8;
constexpr std::uintptr_t kTimerId = 5;

// Logs what reaches it; some steps post or send more.
class Recorder : public Window {
public:
    std::vector<std::string> log;

    LResult onStep(WParam tag, LParam) {
        log.push_back("step " + std::to_string(tag));
        if (tag == 0) {
            postMessage(kStep, 1);
            postMessage(kStep, 2);
            sendMessage(kStep, 9);
            postMessage(kStep, 3);
        } else if (tag == 1) {
            postMessage(kStep, 4);
        }
        return 0;
    }

    // Each link makes sure the timer is due at the toolkit before it posts the next.
    LResult onChain(WParam index, LParam) {
        log.push_back("chain " + std::to_string(index));
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        if (index < kChainLength)
            postMessage(kChain, index + 1);
        return 0;
    }

    void onTimer(std::uintptr_t id) {
        log.push_back("timer " + std::to_string(id));
        killTimer(id);
    }

    VELMORA_DECLARE_MESSAGE_MAP()
};

VELMORA_MESSAGE_MAP(Recorder, Window, wmMessage<kStep, &Recorder::onStep>(), wmMessage<kChain, &Recorder::onChain>(),
                    wmTimer<&Recorder::onTimer>())

class MessageQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        startGui();
        ASSERT_TRUE(window.create({}, WS_POPUP | WS_VISIBLE, {0, 0, 50, 50}, nullptr, 301));
    }
    Recorder window;
};

TEST_F(MessageQueueTest, PostedMessagesRunInOrderAfterTheHandlerThatPostedThem) {
    window.postMessage(kStep, 0);
    EXPECT_TRUE(window.log.empty()) << "a posted message waits for the event loop";
    ASSERT_TRUE(runUntil([&] { return window.log.size() == 6; }));
    settle();
    const std::vector<std::string> expected{"step 0", "step 9", "step 1", "step 2", "step 3", "step 4"};
    EXPECT_EQ(window.log, expected);
}

TEST_F(MessageQueueTest, TimersWaitUntilNoPostedMessageIsLeft) {
    window.setTimer(kTimerId, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    window.postMessage(kChain, 1);
    ASSERT_TRUE(runUntil([&] { return !window.log.empty() && window.log.back() == "timer 5"; }));
    ASSERT_EQ(window.log.size(), static_cast<std::size_t>(kChainLength + 1));
    for (int i = 0; i < kChainLength; ++i)
        EXPECT_EQ(window.log[static_cast<std::size_t>(i)], "chain " + std::to_string(i + 1));
}

TEST_F(MessageQueueTest, StartingATimerIdAgainKeepsOneTimerWithTheNewPeriod) {
    EXPECT_EQ(window.setTimer(7, 60000), 7u);
    EXPECT_EQ(window.setTimer(7, 2), 7u);
    EXPECT_EQ(window.setTimer(8, 60000), 8u);
    const QWidget* top = topLevelWidget(window);
    ASSERT_NE(top, nullptr);
    std::map<QString, int> intervals;
    for (const QTimer* timer : top->findChildren<QTimer*>())
        if (timer->isActive())
            intervals[timer->objectName()] = timer->interval();
    const std::map<QString, int> expected{{QStringLiteral("timer 7"), 2}, {QStringLiteral("timer 8"), 60000}};
    EXPECT_EQ(intervals, expected);
    ASSERT_TRUE(runUntil([&] { return !window.log.empty(); }));
    EXPECT_EQ(window.log.front(), "timer 7");
    EXPECT_FALSE(window.killTimer(7)) << "the handler killed it already";
    EXPECT_TRUE(window.killTimer(8));
}

}  // namespace
}  // namespace velmora::ui::test

#pragma once

// Private to platform/ui: the queue of posted messages and the delivery of timers. Includes Qt.

#include "platform/ui/Message.h"

#include <QObject>

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace velmora::ui {

// Posted messages run in order once the handler that posted them has returned to the event loop.
// A timer that comes due is delivered only when no posted message waits; until then it is kept,
// once, as due.
class PostQueue : public QObject {
public:
    static PostQueue& instance();

    bool post(Window& window, unsigned message, WParam wParam, LParam lParam);
    void timerFired(Window& window, std::uintptr_t id);
    void forget(const Window& window);
    void forgetTimer(const Window& window, std::uintptr_t id);

    // While one exists nothing queued is delivered (a window is being drawn at once, with no
    // messages dispatched).
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

protected:
    bool event(QEvent* event) override;

private:
    PostQueue() = default;
    void schedule();
    void drain();
    void deliverDueTimers();
    bool canDeliver() const { return m_holds == 0; }

    std::deque<Message> m_queue;
    std::vector<std::pair<Window*, std::uintptr_t>> m_dueTimers;
    bool m_scheduled = false;
    int m_holds = 0;
};

}  // namespace velmora::ui

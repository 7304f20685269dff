#include "PostQueue.h"

#include "WindowImpl.h"

#include "platform/ui/Application.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Cursor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <algorithm>

namespace velmora::ui {

namespace {

const QEvent::Type drainEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

bool timerExists(const Window& window, std::uintptr_t id) {
    const WindowImpl* impl = liveImpl(window);
    return impl != nullptr && impl->timers.count(id) != 0;
}

}  // namespace

PostQueue& PostQueue::instance() {
    static QPointer<PostQueue> queue;
    if (!queue) {
        queue = new PostQueue;
        queue->setParent(QCoreApplication::instance());
    }
    return *queue;
}

bool PostQueue::post(Window& window, unsigned message, WParam wParam, LParam lParam) {
    m_queue.push_back({&window, message, wParam, lParam, getTickCount(), getCursorPos()});
    schedule();
    return true;
}

void PostQueue::timerFired(Window& window, std::uintptr_t id) {
    const auto due = std::make_pair(&window, id);
    if (std::find(m_dueTimers.begin(), m_dueTimers.end(), due) == m_dueTimers.end())
        m_dueTimers.push_back(due);
    if (m_queue.empty() && canDeliver())
        deliverDueTimers();
}

void PostQueue::forget(const Window& window) {
    std::erase_if(m_queue, [&window](const Message& message) { return message.window == &window; });
    std::erase_if(m_dueTimers, [&window](const auto& due) { return due.first == &window; });
}

void PostQueue::forgetTimer(const Window& window, std::uintptr_t id) {
    std::erase(m_dueTimers, std::make_pair(const_cast<Window*>(&window), id));
}

PostQueue::Hold::Hold() { ++instance().m_holds; }

PostQueue::Hold::~Hold() {
    PostQueue& queue = instance();
    if (--queue.m_holds == 0 && (!queue.m_queue.empty() || !queue.m_dueTimers.empty())) {
        queue.m_scheduled = false;
        queue.schedule();
    }
}

bool PostQueue::event(QEvent* event) {
    if (event->type() != drainEvent)
        return QObject::event(event);
    m_scheduled = false;
    drain();
    return true;
}

void PostQueue::schedule() {
    if (m_scheduled)
        return;
    m_scheduled = true;
    QCoreApplication::postEvent(this, new QEvent(drainEvent));
}

void PostQueue::drain() {
    // What was posted before this drain runs now; what its handlers post runs at the next drain,
    // after the event loop has had its turn. Timers that come due meanwhile wait for an empty queue.
    std::size_t count = m_queue.size();
    while (count-- > 0 && !m_queue.empty() && canDeliver()) {
        Message message = m_queue.front();
        m_queue.pop_front();
        pumpMessage(message);
    }
    if (!m_queue.empty())
        schedule();
    else
        deliverDueTimers();
}

void PostQueue::deliverDueTimers() {
    while (!m_dueTimers.empty() && m_queue.empty() && canDeliver()) {
        const auto [window, id] = m_dueTimers.front();
        m_dueTimers.erase(m_dueTimers.begin());
        if (!timerExists(*window, id))
            continue;
        Message message{window, WM_TIMER, id, 0, getTickCount(), getCursorPos()};
        pumpMessage(message);
    }
}

void forgetQueuedFor(const Window& window) {
    if (QCoreApplication::instance() != nullptr)
        PostQueue::instance().forget(window);
}

}  // namespace velmora::ui

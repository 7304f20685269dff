#include "Window.h"
#include "qt/PostQueue.h"
#include "qt/WindowImpl.h"

#include <QTimer>

#include <algorithm>

namespace velmora::ui {

std::uintptr_t Window::setTimer(std::uintptr_t id, std::uint32_t elapse) {
    WindowImpl* impl = liveImpl(*this);
    if (impl == nullptr)
        return 0;
    const int interval = static_cast<int>(std::clamp<std::uint32_t>(elapse, 1, 0x7FFFFFFF));
    auto found = impl->timers.find(id);
    if (found == impl->timers.end()) {
        auto* timer = new QTimer(impl->frame);
        // Short periods must keep their rate (a 3 ms timer ticks about 333 times a second).
        timer->setTimerType(Qt::PreciseTimer);
        timer->setObjectName(QStringLiteral("timer %1").arg(id));
        QWidget* frame = impl->frame;
        QObject::connect(timer, &QTimer::timeout, timer, [frame, id] {
            if (Window* window = windowOfWidget(frame))
                PostQueue::instance().timerFired(*window, id);
        });
        found = impl->timers.emplace(id, timer).first;
    } else {
        PostQueue::instance().forgetTimer(*this, id);
    }
    found->second->start(interval);
    return id;
}

bool Window::killTimer(std::uintptr_t id) {
    WindowImpl* impl = liveImpl(*this);
    if (impl == nullptr)
        return false;
    const auto found = impl->timers.find(id);
    if (found == impl->timers.end())
        return false;
    delete found->second;
    impl->timers.erase(found);
    PostQueue::instance().forgetTimer(*this, id);
    return true;
}

}  // namespace velmora::ui

#include "automation/ModalOpening.h"

#include <QCoreApplication>
#include <QTimer>

#include <memory>

namespace velmora::automation {

namespace {

constexpr int kOpenPollMilliseconds = 5;
// Rounds of event delivery before `then`, so that what the dialog posted while opening has run.
constexpr int kOpeningRounds = 8;

struct Waiting {
    std::function<bool()> isOpen;
    std::function<void()> then;
};

void pollUntilOpen(const std::shared_ptr<Waiting>& waiting) {
    if (!waiting->isOpen()) {
        QTimer::singleShot(kOpenPollMilliseconds, [waiting] { pollUntilOpen(waiting); });
        return;
    }
    for (int round = 0; round < kOpeningRounds; ++round)
        QCoreApplication::processEvents();
    waiting->then();
}

}  // namespace

void whenModalOpen(std::function<bool()> isOpen, std::function<void()> then) {
    auto waiting = std::make_shared<Waiting>(Waiting{std::move(isOpen), std::move(then)});
    QTimer::singleShot(0, [waiting] { pollUntilOpen(waiting); });
}

}  // namespace velmora::automation

#include "automation/RunState.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QVariant>
#include <QWidget>

namespace velmora::automation {

namespace {

constexpr int kRestBoundMilliseconds = 60000;

QVariant published(const QWidget& dialog, const char* name) { return dialog.property(name); }

bool atRest(const QWidget& dialog, std::int64_t generationsBefore) {
    if (!published(dialog, "runActive").toBool())
        return true;
    return publishedGenerations(dialog) > generationsBefore && published(dialog, "pendingCount").toLongLong() == 0;
}

}  // namespace

std::int64_t publishedGenerations(const QWidget& dialog) { return published(dialog, "generations").toLongLong(); }

bool waitForRest(const QWidget& dialog, std::int64_t generationsBefore, std::string& problem) {
    const QDeadlineTimer bound(kRestBoundMilliseconds);
    while (!atRest(dialog, generationsBefore)) {
        if (bound.hasExpired()) {
            problem = "the run did not come to rest within 60 s";
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

}  // namespace velmora::automation

#include "bench/dialog/ProbeApp.h"

#include "platform/ui/Messages.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace velmora::bench {

ProbeApp& ProbeApp::instance() {
    static ProbeApp app;
    return app;
}

namespace {

constexpr std::uintptr_t kMarkerTag = 0x7E11;

}  // namespace

void ProbeApp::watch() {
    m_seen.clear();
    m_watching = true;
}

void ProbeApp::postMarkerLater() {
    const std::intptr_t number = ++m_markersPosted;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [this, number] { dialog().postMessage(ui::WM_NULL, kMarkerTag, number); },
        Qt::QueuedConnection);
}

bool ProbeApp::preTranslateMessage(ui::Message& message) {
    const BenchClock::time_point now = BenchClock::now();
    if (message.message == ui::WM_NULL && message.wParam == kMarkerTag) {
        m_markersSeen = message.lParam;
        m_markerTime = now;
        return true;
    }
    if (m_watching)
        m_seen.push_back({message.window, message.message, message.wParam, now});
    return ExtractApp::preTranslateMessage(message);
}

bool isGenerationTick(const ProbeApp::Stamp& stamp) {
    return stamp.message == ui::WM_TIMER && stamp.wParam == ExtractDialog::kGenerationTimer;
}

}  // namespace velmora::bench

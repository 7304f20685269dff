#pragma once

#include "dialog/ExtractApp.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace velmora::bench {

using BenchClock = std::chrono::steady_clock;

// The filter's application object, watching what the dialog's modal loop pumps: every posted
// message, timer and input passes preTranslateMessage before it is dispatched, so the time a
// message is pumped is the time every handler before it has returned.
class ProbeApp : public ExtractApp {
public:
    struct Stamp {
        const ui::Window* window = nullptr;
        unsigned message = 0;
        std::uintptr_t wParam = 0;
        BenchClock::time_point at;
    };

    // The one application of a benchmark program.
    static ProbeApp& instance();

    // Forgets what was seen and starts recording.
    void watch();
    const std::vector<Stamp>& seen() const { return m_seen; }

    // Once the toolkit events queued so far have been delivered, posts a message of no meaning to
    // the dialog, behind everything their handlers posted; it is recorded when pumped and then
    // dropped before it reaches the dialog.
    void postMarkerLater();
    // Whether the last marker posted has been pumped.
    bool markerSeen() const { return m_markersSeen == m_markersPosted; }
    BenchClock::time_point markerTime() const { return m_markerTime; }

    bool preTranslateMessage(ui::Message& message) override;

private:
    std::vector<Stamp> m_seen;
    bool m_watching = false;
    std::intptr_t m_markersPosted = 0;
    std::intptr_t m_markersSeen = 0;
    BenchClock::time_point m_markerTime;
};

bool isGenerationTick(const ProbeApp::Stamp& stamp);

}  // namespace velmora::bench

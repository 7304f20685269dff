// Segment and the timer-driven run.

#include "dialog/ExtractDialog.h"

#include "dialog/DisplayTables.h"
#include "platform/ui/Cursor.h"
#include "resources/ControlIds.h"
#include "segment/Marks.h"
#include "segment/Segmenter.h"

namespace velmora {

namespace {

constexpr std::uint32_t kFastPeriod = 3;
constexpr std::uint32_t kSlowPeriod = 100;
// The period is chosen again on every third tick.
constexpr int kRateCheckTicks = 2;

}  // namespace

void ExtractDialog::onSegment() {
    beginAction();
    beginBusy();
    seedEngine();
    m_showCombo.enableWindow(true);
    m_showLabel.enableWindow(true);
    m_segmentButton.enableWindow(false);
    m_showCombo.setCurSel(kShowExtracted);
    onShowMode();
    setShowOverlayCheck(res::kIdShowHighlight, false);
    setShowOverlayCheck(res::kIdShowFill, false);
    setTimer(kGenerationTimer, kFastPeriod);
    m_windowState.m_timerStarted = true;
    m_engine->setSmoothing(m_run.m_withSmoothing != 0);
    evolveOnce();
    m_run.m_running = true;
    m_marks.m_workflowStep = StepSegmented;
    setHint(HintWorkflow);
    // NOTE: setHint wrote the members back into the check boxes before the posted clicks ran.
    setShowOverlayCheck(res::kIdShowFill, false);
    setShowOverlayCheck(res::kIdShowHighlight, false);
    m_okButton.enableWindow(true);
    m_cursor.m_restoreCursorPending = true;
    publishRunState();
}

// The marks become seeds, and the engine starts afresh on them.
void ExtractDialog::seedEngine() {
    m_undo.m_journals[kSeedMapJournal].touchAll();
    m_undo.m_journals[kLabelJournal].touchAll();
    deriveSeeds(m_markMap, m_seedMap);
    m_undo.m_journals[kSeedMapJournal].forgetUnchanged();
    m_engine->setLabelRaster(m_labelImage);
    m_engine->initialize(m_sourceImage);
    // NOTE: every seeded label would be drawn one by one; the composition that follows draws them all.
    m_engine->setChangeListener(nullptr);
    m_engine->applySeeds(m_seedMap);
    m_undo.m_journals[kLabelJournal].forgetUnchanged();
    m_engine->setChangeListener(m_listeners[kLabelListener]);
    m_run.m_engineSeeded = true;
}

void ExtractDialog::evolveOnce() {
    m_engine->evolve();
    ++m_run.m_generations;
}

void ExtractDialog::onTimer(std::uintptr_t id) {
    if (!m_run.m_running)
        return;
    if (id == kGenerationTimer) {
        evolveOnce();
        if (++m_run.m_tickCount > kRateCheckTicks) {
            m_run.m_tickCount = 0;
            setTimer(kGenerationTimer, m_engine->pendingCount() != 0 ? kFastPeriod : kSlowPeriod);
        }
        // A generation on show repaints the pixels whose labels it changed (none at rest); labels
        // are not on show otherwise.
        const ui::Rect changed = m_preview.m_labelChangeBox;
        m_preview.m_labelChangeBox = {};
        if (m_preview.m_showMode == kShowExtracted && !changed.isEmpty())
            m_view.invalidateImageRect(changed.left, changed.top, changed.right - 1, changed.bottom - 1);
        publishRunState();
    }
    defaultProc();
}

// OK before any Segment of this engine: the mask is still the segmentation of the marks on show.
void ExtractDialog::finishUnseededRun() {
    if (m_engine == nullptr || m_run.m_engineSeeded)
        return;
    seedEngine();
    m_engine->setSmoothing(m_run.m_withSmoothing != 0);
    for (int generation = 0; generation < kMaxGenerationsOnOk; ++generation) {
        evolveOnce();
        if (m_engine->pendingCount() == 0)
            break;
    }
}

}  // namespace velmora

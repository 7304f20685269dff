// Undo and redo: what each action changed, recorded copy-on-write, and put back.

#include "dialog/ExtractDialog.h"

#include "dialog/DisplayTables.h"
#include "segment/Segmenter.h"

namespace velmora {

namespace {

constexpr std::uint32_t kResumedPeriod = 3;

}  // namespace

std::array<ui::ComboBox*, 5> ExtractDialog::combos() {
    return {&m_brushSizeCombo, &m_highlightColorCombo, &m_fillColorCombo, &m_showCombo, &m_displayCombo};
}

void ExtractDialog::attachJournals() {
    m_undo.m_history.clear();
    m_undo.m_journals[kMarkedJournal].attach(&m_markedImage);
    m_undo.m_journals[kMarkMapJournal].attach(&m_markMap);
    m_undo.m_journals[kSeedMapJournal].attach(&m_seedMap);
    m_undo.m_journals[kExtractedJournal].attach(&m_extractedImage);
    m_undo.m_journals[kLabelJournal].attach(m_labelImage);
}

// A stroke's dab changes at most its bounding square.
void ExtractDialog::touchDab(ColorImage& image, std::int32_t x, std::int32_t y) {
    const int radius = m_stroke.m_strokeRadius;
    ImageJournal& journal = m_undo.m_journals[&image == &m_extractedImage ? kExtractedJournal : kMarkedJournal];
    journal.touchRect(y - radius, x - radius, y + radius, x + radius);
    m_undo.m_journals[kMarkMapJournal].touchRect(y - radius, x - radius, y + radius, x + radius);
}

void ExtractDialog::beginAction() {
    if (m_windowState.m_initialised)
        m_undo.m_history.beginAction();
}

void ExtractDialog::undo() { stepHistory(false); }
void ExtractDialog::redo() { stepHistory(true); }

// A Shift preview held through the key is taken back first and shown again after, so that its
// release returns to the view that the restored state shows.
void ExtractDialog::stepHistory(bool forward) {
    if (m_stroke.m_stroking || !(forward ? m_undo.m_history.canRedo() : m_undo.m_history.canUndo()))
        return;
    const bool preview = m_keys.m_shiftPreview;
    if (preview) {
        // Flipped while the preview flag holds, so that the brushes stay as they are.
        flipShowPreview();
        m_keys.m_shiftPreview = false;
    }
    if (forward)
        m_undo.m_history.redo();
    else
        m_undo.m_history.undo();
    if (preview && m_showCombo.isWindowEnabled()) {
        m_keys.m_shiftPreview = true;
        flipShowPreview();
    }
}

// The tool stays as the user picked it unless the restored state disabled its button; with the
// tool of the record the icons are exactly the recorded ones.
void ExtractDialog::restoreTool(const DialogValues& values) {
    if (values.fromReset)
        m_tool = values.tool;
    else if (m_tool < ToolNone && !toolButton(m_tool).isWindowEnabled())
        m_tool = ToolHighlighter;
    for (std::size_t index = 0; index < values.icons.size(); ++index) {
        const auto tool = static_cast<ToolId>(index);
        HoverButton& button = toolButton(tool);
        if (m_tool == values.tool)
            button.setIcon(values.icons[index]);
        else
            enableTool(tool, button.isWindowEnabled());
    }
}

ExtractDialog::DialogValues ExtractDialog::currentValues() {
    DialogValues values;
    values.showHighlight = m_preview.m_showHighlight;
    values.showFill = m_preview.m_showFill;
    values.invertMask = m_preview.m_invertMask;
    values.withSmoothing = m_run.m_withSmoothing;
    values.tool = m_tool;
    values.workflowStep = m_marks.m_workflowStep;
    values.haveHighlight = m_marks.m_haveHighlight;
    values.engineSeeded = m_run.m_engineSeeded;
    values.fillMarked = m_marks.m_fillMarked;
    values.shownValid = m_preview.m_shownComposition.valid;
    values.shownMode = m_preview.m_shownComposition.mode;
    values.shownHighlight = m_preview.m_shownComposition.highlight;
    values.shownFill = m_preview.m_shownComposition.fill;
    values.highlightColor = m_preview.m_highlightColor;
    values.fillColor = m_preview.m_fillColor;
    values.backgroundColor = m_preview.m_backgroundColor;
    values.highlightColorSel = m_preview.m_highlightColorSel;
    values.fillColorSel = m_preview.m_fillColorSel;
    values.displaySel = m_preview.m_displaySel;
    values.showMode = m_preview.m_showMode;
    values.running = m_run.m_running;
    values.tickCount = m_run.m_tickCount;
    values.generations = m_run.m_generations;
    values.composer = m_composer;
    const std::array<ControlRow, kControlCount> controls = controlRows();
    for (std::size_t i = 0; i < controls.size(); ++i)
        values.enabled[i] = controls[i].window->isWindowEnabled();
    for (std::size_t tool = 0; tool < values.icons.size(); ++tool)
        values.icons[tool] = toolButton(static_cast<ToolId>(tool)).getIcon();
    const std::array<ui::ComboBox*, 5> lists = combos();
    for (std::size_t i = 0; i < lists.size(); ++i)
        values.selections[i] = lists[i]->getCurSel();
    values.fromReset = m_undo.m_resetStarting;
    values.zoom = m_view.zoom();
    return values;
}

void ExtractDialog::restoreValues(const DialogValues& values) {
    m_preview.m_showHighlight = values.showHighlight;
    m_preview.m_showFill = values.showFill;
    m_preview.m_invertMask = values.invertMask;
    m_run.m_withSmoothing = values.withSmoothing;
    m_marks.m_workflowStep = values.workflowStep;
    m_marks.m_haveHighlight = values.haveHighlight;
    m_run.m_engineSeeded = values.engineSeeded;
    m_marks.m_fillMarked = values.fillMarked;
    m_preview.m_shownComposition = {values.shownValid, values.shownMode, values.shownHighlight, values.shownFill};
    m_preview.m_staleAreas.clear();
    m_preview.m_highlightColor = values.highlightColor;
    m_preview.m_fillColor = values.fillColor;
    m_preview.m_backgroundColor = values.backgroundColor;
    m_preview.m_highlightColorSel = values.highlightColorSel;
    m_preview.m_fillColorSel = values.fillColorSel;
    m_preview.m_displaySel = values.displaySel;
    m_preview.m_showMode = values.showMode;
    m_run.m_running = values.running;
    m_run.m_tickCount = values.tickCount;
    m_run.m_generations = values.generations;
    m_composer = *values.composer;
    const std::array<ControlRow, kControlCount> controls = controlRows();
    for (std::size_t i = 0; i < controls.size(); ++i)
        controls[i].window->enableWindow(values.enabled[i]);
    const std::array<ui::ComboBox*, 5> lists = combos();
    for (std::size_t i = values.fromReset ? 0 : 1; i < lists.size(); ++i)
        lists[i]->setCurSel(values.selections[i]);
    restoreTool(values);
    // The members go back into the check boxes, and the workflow hint follows the step unless a
    // control's hint is on show for the control under the mouse.
    if (m_hint.m_hintIndex == HintWorkflow)
        setHint(HintWorkflow);
    else
        updateData(false);
    applyToolCursor(toolCursor(m_tool));
    m_view.setImage(m_preview.m_showMode == kShowExtracted ? &m_extractedImage : &m_markedImage);
    if (values.fromReset)
        m_view.setZoom(values.zoom);
    m_view.invalidate(false);
    // A run that was live goes on at the fast rate; the rate check settles it within three ticks.
    if (m_run.m_running && m_windowState.m_timerStarted && m_engine != nullptr && m_engine->pendingCount() != 0)
        setTimer(kGenerationTimer, kResumedPeriod);
    publishRunState();
}

// The marked image on show is exactly the composition of the marks with the composer as it is.
bool ExtractDialog::markedIsComposition() const {
    const ShownComposition& shown = m_preview.m_shownComposition;
    return m_preview.m_showMode == kShowOriginal && shown.valid && shown.mode == kShowOriginal &&
           shown.highlight == m_composer.showHighlight() && shown.fill == m_composer.showFill();
}

// A composed record's marked tiles from the marks as the journals put them back, with the
// composer of the record's time.
void ExtractDialog::composeRecordedTiles(const HistoryRecord& record) {
    const ImageRecord& marked = record.images[kMarkedJournal];
    if (!marked.composed)
        return;
    m_undo.m_journals[kMarkedJournal].forEachTileArea(marked, [&](const gdi::Rect& area) {
        record.values.composer->composeMarked(*m_sourceImage, m_markMap, m_markedImage, area);
    });
}

// The composed marked tiles of a record as bytes of its time, for a record below it that keeps
// bytes; those that hold what the image holds now leave it, as after a write over the whole image.
void ExtractDialog::keepComposedBytes(HistoryRecord& record) {
    ImageRecord& marked = record.images[kMarkedJournal];
    if (!marked.composed)
        return;
    ImageJournal& markedJournal = m_undo.m_journals[kMarkedJournal];
    ImageJournal& markJournal = m_undo.m_journals[kMarkMapJournal];
    const ImageRecord marksNow = markJournal.capture(record.images[kMarkMapJournal]);
    const ImageRecord markedNow = markedJournal.capture(marked);
    markJournal.restore(record.images[kMarkMapJournal]);
    composeRecordedTiles(record);
    ImageRecord then = markedJournal.capture(marked);
    markedJournal.restore(markedNow);
    markJournal.restore(marksNow);
    marked.composed = false;
    marked.tiles.clear();
    for (std::size_t i = 0; i < then.tiles.size() && i < markedNow.tiles.size(); ++i)
        if (then.tiles[i].bytes != markedNow.tiles[i].bytes)
            marked.tiles.push_back(std::move(then.tiles[i]));
}

void ExtractDialog::HistoryParts::record(HistoryRecord* record) {
    if (record != nullptr && !record->started) {
        record->started = true;
        record->values = dialog.currentValues();
        // Decided at the record's start: its tiles are then what the composition makes them.
        record->images[kMarkedJournal].composed = dialog.markedIsComposition();
    }
    if (dialog.m_engine != nullptr)
        dialog.m_engine->recordInto(record != nullptr ? &record->engine : nullptr);
    for (std::size_t i = 0; i < kJournals; ++i)
        dialog.m_undo.m_journals[i].recordInto(record != nullptr ? &record->images[i] : nullptr);
}

ExtractDialog::HistoryRecord ExtractDialog::HistoryParts::capture(const HistoryRecord& record) const {
    HistoryRecord now;
    now.started = true;
    now.values = dialog.currentValues();
    now.values.fromReset = record.values.fromReset;
    if (dialog.m_engine != nullptr)
        now.engine = dialog.m_engine->capture(record.engine);
    const bool composed = dialog.markedIsComposition();
    for (std::size_t i = 0; i < kJournals; ++i)
        now.images[i] = dialog.m_undo.m_journals[i].capture(record.images[i], i == kMarkedJournal && composed);
    return now;
}

// The engine first: it writes the label raster, whose own record then has the last word. A
// composed marked image follows the mark map.
void ExtractDialog::HistoryParts::restore(const HistoryRecord& record) {
    if (!record.started)
        return;
    if (dialog.m_engine != nullptr)
        dialog.m_engine->restore(record.engine);
    for (std::size_t i = 0; i < kJournals; ++i)
        dialog.m_undo.m_journals[i].restore(record.images[i]);
    dialog.composeRecordedTiles(record);
    dialog.restoreValues(record.values);
}

void ExtractDialog::HistoryParts::merge(HistoryRecord& into, HistoryRecord&& later) {
    if (!into.images[kMarkedJournal].composed)
        dialog.keepComposedBytes(later);
    into.engine.merge(std::move(later.engine));
    for (std::size_t i = 0; i < kJournals; ++i)
        into.images[i].merge(std::move(later.images[i]));
}

std::size_t ExtractDialog::HistoryParts::bytes(const HistoryRecord& record) {
    std::size_t total = sizeof(HistoryRecord) + record.engine.bytes();
    for (const ImageRecord& image : record.images)
        total += image.bytes();
    return total;
}

}  // namespace velmora

// OK, Cancel, and Reset (Cancel with Alt or Ctrl held).

#include "dialog/ExtractDialog.h"

#include "dialog/BrushSizeTable.h"
#include "dialog/DisplayTables.h"

namespace velmora {

void ExtractDialog::onOK() {
    if (!updateData(true))
        return;
    finishUnseededRun();
    endDialog(ui::IDOK);
}

void ExtractDialog::onCancel() {
    if (altOrCtrlHeld()) {
        m_undo.m_resetStarting = true;
        beginAction();
        m_undo.m_resetStarting = false;
        reset();
    } else
        Dialog::onCancel();
}

void ExtractDialog::reset() {
    onHighlighterTool();
    m_tool = ToolHighlighter;
    m_hint.m_hoverTool = ToolNone;
    rebuildImages();
    m_marks.m_workflowStep = StepUnmarked;
    setHint(HintWorkflow);
    enableTool(ToolFill, false);
    enableTool(ToolEraser, false);
    enableBrushTools(false);
    m_segmentButton.enableWindow(false);
    m_okButton.enableWindow(false);
    m_brushSizeCombo.setCurSel(kOpeningBrushSize);
    m_highlightColorCombo.setCurSel(kOpeningHighlightColor);
    onHighlightColor();
    m_fillColorCombo.setCurSel(kOpeningFillColor);
    onFillColor();
    m_showCombo.setCurSel(kShowOriginal);
    onShowMode();
    m_showCombo.enableWindow(false);
    m_showLabel.enableWindow(false);
    m_displayCombo.setCurSel(kOpeningDisplay);
    onDisplay();
    m_marks.m_haveHighlight = false;
    m_run.m_running = false;
    // The segmentation on show is gone; an OK from here on seeds the engine from the new marks.
    m_run.m_engineSeeded = false;
    chooseOpeningZoom(false);
    publishRunState();
}

}  // namespace velmora

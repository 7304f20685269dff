// The preview: composition of the shown image and the display options.

#include "dialog/ExtractDialog.h"

#include "dialog/DisplayTables.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Messages.h"
#include "resources/ControlIds.h"
#include "segment/Segmenter.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr std::size_t kMostStaleAreas = 8;

}  // namespace

// The colour of a list's selection; "other..." asks the picker and, when it is cancelled, shows
// the last accepted item again. False when nothing changed.
bool ExtractDialog::chooseComboColor(ui::ComboBox& combo, int& acceptedSelection, gdi::ColorRef& color) {
    const int selection = combo.getCurSel();
    const std::intptr_t data = combo.getItemData(selection);
    if (data == kPickColor) {
        gdi::ColorRef chosen = 0;
        if (!ui::chooseColor(nullptr, chosen)) {
            combo.setCurSel(acceptedSelection);
            return false;
        }
        color = chosen;
    } else {
        color = static_cast<gdi::ColorRef>(data);
    }
    acceptedSelection = selection;
    return true;
}

void ExtractDialog::onHighlightColor() {
    chooseComboColor(m_highlightColorCombo, m_preview.m_highlightColorSel, m_preview.m_highlightColor);
    m_composer.setHighlightColor(m_preview.m_highlightColor);
    composeShown();
    focusToolButton();
}

void ExtractDialog::onFillColor() {
    chooseComboColor(m_fillColorCombo, m_preview.m_fillColorSel, m_preview.m_fillColor);
    m_composer.setFillColor(m_preview.m_fillColor);
    composeShown();
    focusToolButton();
}

void ExtractDialog::onDisplay() {
    const int selection = m_displayCombo.getCurSel();
    if (m_displayCombo.getItemData(selection) == kAdaptiveDisplay) {
        m_preview.m_displaySel = selection;
        m_composer.setAdaptiveBackground();
    } else if (chooseComboColor(m_displayCombo, m_preview.m_displaySel, m_preview.m_backgroundColor)) {
        m_composer.setSolidBackground(m_preview.m_backgroundColor);
    }
    if (m_preview.m_showMode == kShowExtracted)
        composeExtracted();
    focusToolButton();
}

void ExtractDialog::onShowMode() {
    m_preview.m_showMode = static_cast<int>(m_showCombo.getItemData(m_showCombo.getCurSel()));
    m_view.setImage(m_preview.m_showMode == kShowExtracted ? &m_extractedImage : &m_markedImage);
    // Shift's temporary flip leaves the brushes as they are.
    if (!m_keys.m_shiftPreview) {
        const bool extracted = m_preview.m_showMode == kShowExtracted;
        enableBrushTools(extracted);
        if (!extracted && isBrush(m_tool))
            onHighlighterTool();
    }
    focusToolButton();
    composeShown();
}

void ExtractDialog::enableBrushTools(bool enable) {
    for (const ToolRow& row : kTools)
        if (row.isBrush)
            enableTool(row.tool, enable);
}

void ExtractDialog::onShowOverlay() {
    updateData(true);
    const ShownComposition& shown = m_preview.m_shownComposition;
    const bool sameOptions = shown.mode == m_preview.m_showMode &&
                             shown.highlight == (m_preview.m_showHighlight != 0) &&
                             shown.fill == (m_preview.m_showFill != 0);
    if (sameOptions && shown.valid)
        return;
    if (sameOptions && !m_preview.m_staleAreas.empty())
        composeStaleAreas();
    else
        composeShown();
}

void ExtractDialog::onInvertMask() {
    updateData(true);
    m_composer.invertMask();
    if (m_preview.m_showMode == kShowExtracted)
        composeExtracted();
}

void ExtractDialog::onWithSmoothing() {
    updateData(true);
    if (m_engine != nullptr)
        m_engine->setSmoothing(m_run.m_withSmoothing != 0);
}

void ExtractDialog::onBrushSize() { focusToolButton(); }

void ExtractDialog::composeMarked() {
    m_undo.m_journals[kMarkedJournal].touchAll();
    m_composer.composeMarked(*m_sourceImage, m_markMap, m_markedImage);
    m_undo.m_journals[kMarkedJournal].forgetUnchanged();
    m_view.invalidate(false);
    recordShownComposition(kShowOriginal);
}

void ExtractDialog::composeExtracted() {
    m_undo.m_journals[kExtractedJournal].touchAll();
    m_composer.composeExtracted(*m_sourceImage, m_markMap, *m_labelImage, m_extractedImage);
    m_undo.m_journals[kExtractedJournal].forgetUnchanged();
    m_view.invalidate(false);
    recordShownComposition(kShowExtracted);
}

// What the whole composition would change lies in the stale areas, so the record of the undo step
// ends with the same tiles.
void ExtractDialog::composeStaleAreas() {
    ImageJournal& journal = m_undo.m_journals[kExtractedJournal];
    for (const ui::Rect& area : m_preview.m_staleAreas) {
        journal.touchRect(area.top, area.left, area.bottom - 1, area.right - 1);
        m_composer.composeExtracted(*m_sourceImage, m_markMap, *m_labelImage, m_extractedImage, area);
        m_view.invalidateImageRect(area.left, area.top, area.right - 1, area.bottom - 1);
    }
    journal.forgetUnchanged();
    recordShownComposition(kShowExtracted);
}

// Composing the image that is not on show means the marks changed under the one that is.
void ExtractDialog::recordShownComposition(int mode) {
    if (mode != m_preview.m_showMode) {
        invalidateShownComposition();
        return;
    }
    m_preview.m_shownComposition = {true, mode, m_composer.showHighlight(), m_composer.showFill()};
    m_preview.m_staleAreas.clear();
}

void ExtractDialog::invalidateShownComposition() {
    m_preview.m_shownComposition.valid = false;
    m_preview.m_staleAreas.clear();
}

// A box meets the one it grows; the strokes' boxes stay apart up to a few, so that the next
// stroke's press does not compose everything between them.
void ExtractDialog::staleShownWithin(const ui::Rect& imageBox) {
    ShownComposition& shown = m_preview.m_shownComposition;
    std::vector<ui::Rect>& areas = m_preview.m_staleAreas;
    const bool known = shown.valid || !areas.empty();
    shown.valid = false;
    if (!known)
        return;
    const auto meeting = std::find_if(areas.begin(), areas.end(),
                                      [&](const ui::Rect& area) { return !intersection(area, imageBox).isEmpty(); });
    if (meeting != areas.end())
        *meeting = bounds(*meeting, imageBox);
    else if (areas.size() < kMostStaleAreas)
        areas.push_back(imageBox);
    else
        areas.back() = bounds(areas.back(), imageBox);
}

void ExtractDialog::composeShown() {
    if (m_preview.m_showMode == kShowExtracted)
        composeExtracted();
    else
        composeMarked();
}

void ExtractDialog::onLabelChanged(int row, int column, int label) {
    if (row < 0 || column < 0 || row >= m_extractedImage.height || column >= m_extractedImage.width)
        return;
    m_undo.m_journals[kExtractedJournal].touch(row, column);
    m_composer.updateExtractedPixel(*m_sourceImage, m_markMap, row, column, static_cast<std::uint8_t>(label),
                                    m_extractedImage);
    m_preview.m_labelChangeBox = bounds(m_preview.m_labelChangeBox, {column, row, column + 1, row + 1});
}

void ExtractDialog::focusToolButton() {
    if (m_tool < ToolNone)
        toolButton(m_tool).setFocus();
}

// Sets the box as code does, then has its click handled after the current handler, as the
// user's click would be.
void ExtractDialog::setShowOverlayCheck(int id, bool checked) {
    HoverButton& box = id == res::kIdShowHighlight ? m_showHighlightCheck : m_showFillCheck;
    box.setCheck(checked ? ui::BST_CHECKED : ui::BST_UNCHECKED);
    postMessage(ui::WM_COMMAND, ui::makeWParam(static_cast<std::uint32_t>(id), ui::BN_CLICKED), 0);
}

}  // namespace velmora

// The keyboard, the hint line, the tool buttons' hover icons and the tooltips.

#include "dialog/ExtractDialog.h"

#include "dialog/DisplayTables.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ToolTip.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"

#include <algorithm>

namespace velmora {

namespace {

// Presses of keys outside Shift to Z, the range the key table spans, do nothing.
constexpr int kFirstKey = static_cast<int>(ui::VK_SHIFT);
constexpr int kLastKey = 'Z';
constexpr int kHighestPressure = 10;

}  // namespace

void ExtractDialog::onKey(int virtualKey, bool down) {
    if (virtualKey == static_cast<int>(ui::VK_CONTROL))
        onCtrlKey(down);
    if (virtualKey == static_cast<int>(ui::VK_SHIFT))
        m_shiftDown = down;
    if (!down) {
        if (virtualKey == static_cast<int>(ui::VK_SHIFT) && m_keys.m_shiftPreview && m_showCombo.isWindowEnabled()) {
            m_keys.m_shiftPreview = false;
            flipShowPreview();
        } else if (virtualKey == static_cast<int>(ui::VK_SPACE)) {
            m_keys.m_handOverride = false;
            endPan();
            restoreToolCursorAfterSpace();
        }
        focusToolButton();
        return;
    }
    if (onExtensionKey(virtualKey))
        return;
    if (virtualKey < kFirstKey || virtualKey > kLastKey)
        return;
    if (virtualKey == static_cast<int>(ui::VK_SHIFT)) {
        if (!m_keys.m_shiftPreview && m_showCombo.isWindowEnabled()) {
            m_keys.m_shiftPreview = true;
            flipShowPreview();
        }
    } else if (virtualKey == static_cast<int>(ui::VK_SPACE)) {
        if (!m_keys.m_handOverride) {
            applyToolCursor(ui::loadCursor(kTools[ToolHand].cursor));
            m_keys.m_handOverride = true;
        }
    } else if (m_keys.m_ctrlDown && virtualKey >= 'A' && virtualKey <= 'Z') {
        // A letter with Ctrl is a command, never a tool.
        if (virtualKey == 'Z' && m_shiftDown)
            redo();
        else if (virtualKey == 'Z')
            undo();
        else if (virtualKey == 'Y')
            redo();
    } else if (virtualKey == 'F') {
        fitToView();
    } else if (virtualKey == '0') {
        m_pressure = kHighestPressure;
    } else if (virtualKey >= '1' && virtualKey <= '9') {
        m_pressure = virtualKey - '0';
    } else if (const ToolId tool = toolOfKey(virtualKey); tool != ToolNone) {
        if (toolButton(tool).isWindowEnabled() && m_tool != tool)
            clickTool(tool);
    }
}

// Shows the other of the two images without touching the brushes.
void ExtractDialog::flipShowPreview() {
    m_showCombo.setCurSel(m_preview.m_showMode != kShowExtracted ? kShowExtracted : kShowOriginal);
    onShowMode();
}

// NOTE: unlike a tool click, the Zoom cursor here ignores Alt and Ctrl.
void ExtractDialog::restoreToolCursorAfterSpace() {
    const ui::Cursor* cursor = toolCursor(m_tool);
    if (m_tool == ToolZoom)
        cursor = ui::loadCursor(m_view.isAtMaxZoom() ? res::kZoomLimitCursor : res::kZoomInCursor);
    applyToolCursor(cursor);
}

void ExtractDialog::onAltKey(bool down) {
    if (down == m_keys.m_altDown)
        return;
    m_keys.m_altDown = down;
    showAltOrCtrlState();
}

void ExtractDialog::onCtrlKey(bool down) {
    if (down == m_keys.m_ctrlDown)
        return;
    m_keys.m_ctrlDown = down;
    showAltOrCtrlState();
}

// While either is held, Cancel reads "Reset" and the Zoom tool's cursor zooms out.
void ExtractDialog::showAltOrCtrlState() {
    const bool held = altOrCtrlHeld();
    if (m_tool == ToolZoom) {
        const bool atLimit = held ? m_view.isAtMinZoom() : m_view.isAtMaxZoom();
        applyToolCursor(ui::loadCursor(atLimit ? res::kZoomLimitCursor
                                       : held  ? res::kZoomOutCursor
                                               : res::kZoomInCursor));
    }
    m_cancelButton.setWindowText(held ? "Reset" : "Cancel");
}

HoverReporter* ExtractDialog::hoverControlOfHint(HintId hint) { return controlOf(kHints[hint].control).hover; }

// A control's hint leaves the hint line and re-arms its control together.
void ExtractDialog::setHint(HintId index) {
    if (index != HintWorkflow)
        m_hint.m_hoverHintShown = true;
    if (m_hint.m_hintIndex != HintWorkflow && m_hint.m_hintIndex != index)
        if (HoverReporter* control = hoverControlOfHint(m_hint.m_hintIndex))
            control->arm();
    m_hint.m_hintText = std::string(velmora::hintText(index, m_marks.m_workflowStep));
    m_hint.m_hintIndex = index;
    updateData(false);
}

void ExtractDialog::setHoverTool(int tool) {
    if (m_hint.m_hoverTool == ToolNone) {
        m_hint.m_hoverTool = tool;
        if (tool >= 0 && tool < ToolNone)
            setButtonIcon(toolButton(static_cast<ToolId>(tool)), kTools[tool].hoverIcon);
        return;
    }
    const auto lit = static_cast<ToolId>(m_hint.m_hoverTool);
    setButtonIcon(toolButton(lit), lit == m_tool ? kTools[lit].selectedIcon : kTools[lit].normalIcon);
    m_hint.m_hoverTool = ToolNone;
}

void ExtractDialog::onControlHover(int controlId) {
    const ui::Window* control = getDlgItem(controlId);
    if (control == nullptr || !control->isWindowEnabled())
        return;
    setHint(hintOfControl(controlId));
    setHoverTool(toolOfControl(controlId));
}

// The pointer over the dialog itself, outside every child window.
void ExtractDialog::onMouseMove(unsigned flags, ui::Point) {
    if (m_hint.m_hoverHintShown) {
        m_hint.m_hoverHintShown = false;
        setHoverTool(ToolNone);
        setHint(HintWorkflow);
    }
    m_pan.m_panning = false;
    if (m_stroke.m_stroking)
        m_stroke.m_strokeBroken = true;
    if (flags == 0)
        m_stroke.m_stroking = false;
    if (!m_cursor.m_cursorOutsideView) {
        m_cursor.m_cursorOutsideView = true;
        m_view.invalidate(false);
    }
    defaultProc();
}

bool ExtractDialog::onToolTipText(unsigned, ui::NotifyHeader* header, ui::LResult* result) {
    if (header == nullptr)
        return false;
    const bool wide = header->code == ui::TTN_NEEDTEXTW;
    const unsigned flags =
        wide ? reinterpret_cast<ui::ToolTipTextW*>(header)->flags : reinterpret_cast<ui::ToolTipTextA*>(header)->flags;
    int id = static_cast<int>(header->idFrom);
    if (flags & ui::TTF_IDISHWND) {
        const auto* control = reinterpret_cast<const ui::Window*>(header->idFrom);
        id = control != nullptr ? control->getDlgCtrlID() : 0;
    }
    const std::string_view text = tooltipOfControl(id);
    constexpr std::size_t kRoom = 79;
    const std::size_t length = std::min(text.size(), kRoom);
    if (wide) {
        auto* tip = reinterpret_cast<ui::ToolTipTextW*>(header);
        // The texts are ASCII.
        std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length), tip->text,
                       [](char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); });
        tip->text[length] = 0;
    } else {
        auto* tip = reinterpret_cast<ui::ToolTipTextA*>(header);
        std::copy_n(text.begin(), length, tip->text);
        tip->text[length] = 0;
    }
    *result = 0;
    return true;
}

}  // namespace velmora

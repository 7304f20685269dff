#include "LinkLabel.h"

#include "platform/ui/ControlColors.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Styles.h"
#include "platform/ui/WebAddress.h"

namespace velmora {

VELMORA_MESSAGE_MAP(LinkLabel, ui::Static, ui::wmMouseMove<&LinkLabel::onMouseMove>(),
                    ui::wmSetCursor<&LinkLabel::onSetCursor>(),
                    ui::controlReflect<ui::STN_CLICKED, &LinkLabel::onClicked>(),
                    ui::wmCtlColorReflect<&LinkLabel::onCtlColor>())

void LinkLabel::preSubclassWindow() {
    // Without SS_NOTIFY the label would neither see the mouse nor report clicks.
    modifyStyle(0, ui::SS_NOTIFY);
    m_handCursor = ui::loadSystemCursor(ui::IDC_HAND);
    ui::Static::preSubclassWindow();
    m_toolTip.create(this, ui::TTS_ALWAYSTIP);
    m_toolTip.addTool(this, {}, getClientRect(), kToolId);
    m_toolTip.showWindow(ui::SW_HIDE);
}

void LinkLabel::setTipText(std::string_view text) {
    if (m_tipEnabled)
        m_toolTip.updateTipText(text, this, kToolId);
}

void LinkLabel::setTipBackColour(gdi::ColorRef colour) { m_toolTip.setTipBkColor(colour); }

void LinkLabel::setTipTextColour(gdi::ColorRef colour) { m_toolTip.setTipTextColor(colour); }

bool LinkLabel::preTranslateMessage(ui::Message& message) {
    m_toolTip.relayEvent(message);
    return ui::Static::preTranslateMessage(message);
}

void LinkLabel::redrawNow() { redrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW); }

void LinkLabel::onMouseMove(unsigned, ui::Point point) {
    defaultProc();
    if (!m_hovered) {
        m_hovered = true;
        redrawNow();
        // Holding the capture is how the label learns that the pointer has left it.
        setCapture();
    } else if (!getClientRect().contains(point.x, point.y)) {
        m_hovered = false;
        releaseCapture();
        redrawNow();
        // The text has no background of its own: the dialog repaints what was behind it.
        if (ui::Window* parent = getParent())
            parent->invalidate(true);
    }
}

bool LinkLabel::onSetCursor(ui::Window*, unsigned, unsigned) {
    ui::setCursor(m_handCursor);
    return true;
}

void LinkLabel::onClicked() {
    // A failure to open is not reported: the link still counts as visited.
    ui::openWebAddress(m_url, ui::SW_SHOWMINIMIZED);
    m_visited = true;
    invalidate(true);
}

const gdi::Brush* LinkLabel::onCtlColor(ui::ControlColors& colors, unsigned) {
    ui::LogFont description;
    if (const ui::Font* font = getFont(); font != nullptr && font->getLogFont(description)) {
        description.underline = m_hovered;
        m_paintFont.createFontIndirect(description);
        colors.selectFont(&m_paintFont);
    }
    colors.setTextColor(m_visited ? m_visitedColour : m_hovered ? m_hoverColour : m_linkColour);
    return ui::nullBrush();
}

}  // namespace velmora

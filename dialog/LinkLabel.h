#pragma once

#include "platform/gdi/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Static.h"
#include "platform/ui/ToolTip.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

namespace ui {
class ControlColors;
class Cursor;
}  // namespace ui

// A static text that behaves as a hyperlink: the hand cursor over it, underlined and in the hover
// colour while the pointer is on it, the visited colour once clicked, its own tooltip, and a click
// opens the address in the user's browser. The owner sets the address, tip and colours after
// binding the control.
class LinkLabel : public ui::Static {
public:
    void setUrl(std::string_view url) { m_url = url; }
    void enableTip(bool enable) { m_tipEnabled = enable; }
    // Ignored while the tip is not enabled.
    void setTipText(std::string_view text);
    void setTipBackColour(gdi::ColorRef colour);
    void setTipTextColour(gdi::ColorRef colour);
    void setLinkColour(gdi::ColorRef colour) { m_linkColour = colour; }
    void setHoverColour(gdi::ColorRef colour) { m_hoverColour = colour; }
    void setVisitedColour(gdi::ColorRef colour) { m_visitedColour = colour; }

    bool preTranslateMessage(ui::Message& message) override;

    VELMORA_DECLARE_MESSAGE_MAP()

protected:
    void preSubclassWindow() override;

private:
    static constexpr std::uintptr_t kToolId = 1001;

    void onMouseMove(unsigned flags, ui::Point point);
    bool onSetCursor(ui::Window* window, unsigned hitTest, unsigned mouseMessage);
    void onClicked();
    const gdi::Brush* onCtlColor(ui::ControlColors& colors, unsigned type);
    void redrawNow();

    const ui::Cursor* m_handCursor = nullptr;
    bool m_tipEnabled = false;
    bool m_hovered = false;
    bool m_visited = false;
    ui::ToolTip m_toolTip;
    std::string m_url;
    gdi::ColorRef m_hoverColour = gdi::rgb(255, 0, 0);
    gdi::ColorRef m_linkColour = gdi::rgb(0, 0, 255);
    gdi::ColorRef m_visitedColour = gdi::rgb(5, 34, 143);
    // The control's font with the underline as the hover state wants it; lives while it is selected.
    ui::Font m_paintFont;
};

}  // namespace velmora

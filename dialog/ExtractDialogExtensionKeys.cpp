// Keys beyond the tool letters and digits: brush size steps and zoom steps.

#include "dialog/ExtractDialog.h"

#include "dialog/BrushSizeTable.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Keys.h"

#include <algorithm>

namespace velmora {

bool ExtractDialog::onExtensionKey(int virtualKey) {
    switch (static_cast<unsigned>(virtualKey)) {
    case ui::VK_OEM_4: stepBrushSize(-1); return true;
    case ui::VK_OEM_6: stepBrushSize(+1); return true;
    case ui::VK_OEM_PLUS:
    case ui::VK_ADD: zoomKey(true); return true;
    case ui::VK_OEM_MINUS:
    case ui::VK_SUBTRACT: zoomKey(false); return true;
    default: return false;
    }
}

// As the user's pick in the list would: the selection changes and its handler runs.
void ExtractDialog::stepBrushSize(int steps) {
    const int current = m_brushSizeCombo.getCurSel();
    const int next = std::clamp(current + steps, 0, static_cast<int>(kBrushSizes.size()) - 1);
    if (next == current)
        return;
    m_brushSizeCombo.setCurSel(next);
    onBrushSize();
}

// About the pointer while it is over the view, else about the view's middle.
void ExtractDialog::zoomKey(bool zoomIn) {
    ui::Point point = ui::getCursorPos();
    m_view.screenToClient(point);
    const ui::Rect area = m_view.getClientRect();
    if (point.x < area.left || point.y < area.top || point.x >= area.right || point.y >= area.bottom)
        point = {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    if (m_view.zoomStepAt(zoomIn, point))
        m_view.invalidate(false);
}

}  // namespace velmora

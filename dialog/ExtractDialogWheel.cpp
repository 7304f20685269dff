// What the view's wheel changes for the dialog.

#include "dialog/ExtractDialog.h"

namespace velmora {

// A wheel zoom may reach or leave the zoom limit that the Zoom tool's cursor shows. The view sets
// the cursor again itself, and its repaint draws the brush outline at the new scale.
void ExtractDialog::onViewWheel(int zoomed) {
    if (zoomed != 0 && m_tool == ToolZoom && !m_keys.m_handOverride)
        m_view.setToolCursor(toolCursor(ToolZoom));
}

}  // namespace velmora

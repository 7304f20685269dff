#include "HoverReporter.h"

#include "platform/ui/Window.h"

namespace velmora {

void HoverReporter::reportMove(ui::Window& control) {
    if (m_armed && m_listener != nullptr) {
        m_armed = false;
        m_listener->invoke(control.getDlgCtrlID(), 0, 0);
    }
    control.defaultProc();
}

}  // namespace velmora

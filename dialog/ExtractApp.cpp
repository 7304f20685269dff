#include "dialog/ExtractApp.h"

#include "platform/ui/Keys.h"
#include "platform/ui/Messages.h"
#include "segment/Segmenter.h"

namespace velmora {

bool ExtractApp::runExtraction(ColorImage& workingImage) {
    ColorImage labels;
    Segmenter engine;
    m_dialog.setEngine(&engine);
    m_dialog.attach(&workingImage, &labels);
    const bool ok = m_dialog.doModal() == ui::IDOK;
    if (ok)
        engine.exportMask(workingImage);
    // The dialog keeps no hold on the run's engine once it is gone.
    m_dialog.setEngine(nullptr);
    return ok;
}

// Whatever dialog of ours is on show (the About box too), keys go to the editing dialog alone,
// which may have no window: then only what needs none happens (the pressure keys).
bool ExtractApp::preTranslateMessage(ui::Message& message) {
    switch (message.message) {
    case ui::WM_KEYDOWN:
    case ui::WM_KEYUP: m_dialog.onKey(static_cast<int>(message.wParam), message.message == ui::WM_KEYDOWN); return true;
    case ui::WM_SYSKEYDOWN:
    case ui::WM_SYSKEYUP:
        // Ctrl pressed or released under Alt stays Ctrl, and leaves Alt as it is.
        if (message.wParam == ui::VK_CONTROL)
            m_dialog.onKey(static_cast<int>(ui::VK_CONTROL), message.message == ui::WM_SYSKEYDOWN);
        else
            m_dialog.onAltKey(message.message == ui::WM_SYSKEYDOWN);
        return true;
    default: return Application::preTranslateMessage(message);
    }
}

}  // namespace velmora

#pragma once

#include "image/ViewListener.h"

namespace velmora {

namespace ui {
class Window;
}

// What the hover controls share: the first mouse movement over the control after it was armed is
// reported to the listener with the control's id; then the control stays silent until its owner
// arms it again, so that resting on it does not repeat the report.
class HoverReporter {
public:
    void arm() { m_armed = true; }
    // Not owned; null reports nothing and leaves the control armed.
    void setListener(ViewListener* listener) { m_listener = listener; }

protected:
    HoverReporter() = default;
    ~HoverReporter() = default;

    // The control's WM_MOUSEMOVE: the report, then the message's default processing.
    void reportMove(ui::Window& control);

private:
    bool m_armed = true;
    ViewListener* m_listener = nullptr;
};

}  // namespace velmora

#include "DataExchange.h"

#include "ControlMessages.h"
#include "Dialog.h"

namespace velmora::ui {

void ddxControl(DataExchange& exchange, int id, Window& control) {
    // Bound once: later exchanges find the control already attached.
    if (!control.exists())
        control.subclassDlgItem(id, &exchange.dialog());
}

void ddxCheck(DataExchange& exchange, int id, int& value) {
    Window* control = exchange.dialog().getDlgItem(id);
    if (control == nullptr)
        return;
    if (exchange.saving())
        value = static_cast<int>(control->sendMessage(BM_GETCHECK));
    else
        control->sendMessage(BM_SETCHECK, static_cast<WParam>(value));
}

void ddxText(DataExchange& exchange, int id, std::string& value) {
    Window* control = exchange.dialog().getDlgItem(id);
    if (control == nullptr)
        return;
    if (exchange.saving())
        value = control->getWindowText();
    else
        control->setWindowText(value);
}

}  // namespace velmora::ui

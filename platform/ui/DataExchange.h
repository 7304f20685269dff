#pragma once

#include <string>

namespace velmora::ui {

class Dialog;
class Window;

// One pass of a dialog's data exchange: from the controls into the members when saving, the other
// way round otherwise.
class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saveAndValidate) : m_dialog(dialog), m_save(saveAndValidate) {}

    Dialog& dialog() const { return m_dialog; }
    bool saving() const { return m_save; }

private:
    Dialog& m_dialog;
    bool m_save;
};

// Binds a member control object to the dialog's control `id` on the first exchange.
void ddxControl(DataExchange& exchange, int id, Window& control);
// A check box's state (BST_UNCHECKED, BST_CHECKED).
void ddxCheck(DataExchange& exchange, int id, int& value);
// A control's text.
void ddxText(DataExchange& exchange, int id, std::string& value);

}  // namespace velmora::ui

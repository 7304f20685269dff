#pragma once

#include "DataExchange.h"
#include "DialogTemplate.h"
#include "MessageMap.h"
#include "Window.h"

namespace velmora::ui {

// A dialog made from a template: its controls are created from the template's items, laid out
// with the stated dialog base units. The object can be used for one run after another.
class Dialog : public Window {
public:
    // The template registered under `templateId` (resources register theirs), or one given directly.
    explicit Dialog(int templateId, Window* parent = nullptr);
    explicit Dialog(const DialogTemplate& dialogTemplate, Window* parent = nullptr);
    ~Dialog() override;

    // Creates the dialog, sends WM_INITDIALOG, shows it and pumps messages through the application
    // object until endDialog; destroys the window and returns the result (-1 when it cannot be made).
    int doModal();
    // Modeless: creates the dialog (shown if the template says WS_VISIBLE) and returns at once.
    bool create(Window* parent = nullptr);
    // Ends a modal run with the result once the current handler has returned.
    void endDialog(int result);
    bool isModalRunning() const;
    // endDialog has been called and the run has not returned yet.
    bool isEnding() const { return m_ending; }

    // Runs doDataExchange; false if the dialog has no window.
    bool updateData(bool saveAndValidate = true);
    // Dialog units to pixels with the stated base units.
    void mapDialogRect(Rect& rect) const;
    // Asks the controls for tooltip texts with TTN_NEEDTEXT notifications to this dialog.
    void enableToolTips(bool enable = true);

    // The default binds and fills the controls (updateData(false)) and returns true, which puts the
    // focus on the first control that takes it.
    virtual bool onInitDialog();
    // OK: updateData(true), then endDialog(IDOK). Cancel: endDialog(IDCANCEL).
    virtual void onOK();
    virtual void onCancel();

    VELMORA_DECLARE_MESSAGE_MAP()

protected:
    virtual void doDataExchange(DataExchange&) {}

private:
    friend struct DialogRun;
    void commandOK();
    void commandCancel();

    const DialogTemplate* m_template = nullptr;
    int m_templateId = 0;
    Window* m_parentWindow = nullptr;
    bool m_running = false;
    bool m_ending = false;
    int m_result = 0;
};

}  // namespace velmora::ui

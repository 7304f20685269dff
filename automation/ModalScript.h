#pragma once

#include "automation/Script.h"
#include "platform/ui/Dialog.h"

#include <string>
#include <vector>

namespace velmora::automation {

// Plays a script into a dialog's modal run as soon as the run has opened. Arm it before doModal.
// When the script stops on a problem, or ends headless with the dialog still open, the dialog is
// cancelled; with a display, a dialog the script leaves open is left to the user.
class ModalScript {
public:
    ModalScript(ui::Dialog& dialog, std::vector<Action> actions);

    void armForNextRun();

    // After the run: "LINE: problem" (for a dialog left open headless, the script's last line), or
    // empty.
    const std::string& problem() const { return m_problem; }

private:
    void playWhenOpen();

    ui::Dialog& m_dialog;
    std::vector<Action> m_actions;
    std::string m_problem;
};

// Whether the toolkit shows windows on a display (not the offscreen platform).
bool hasDisplay();

}  // namespace velmora::automation

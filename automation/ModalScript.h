#pragma once

#include "automation/Script.h"
#include "automation/SessionPlayer.h"

#include <QElapsedTimer>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace velmora::automation {

// Plays a script into a modal dialog as soon as its run has opened; arm it before the run starts.
// When the script stops on a problem, or ends headless with the dialog still open, the dialog is
// closed as its close button would; with a display, a dialog the script leaves open is left to the
// user.
class ModalScript {
public:
    // `findDialog` gives the dialog's top-level widget once its modal run is open, else null.
    ModalScript(std::function<QWidget*()> findDialog, std::vector<Action> actions);

    void armForNextRun();

    // After the run: true when the script played every line and, headless, left the dialog closed;
    // false with "LINE: problem" otherwise (for a dialog left open headless, the script's last line).
    bool played(std::string& problem) const;
    // How long each line took, and the script's opening: from arming to the dialog's first line.
    const std::vector<SessionPlayer::LineTime>& lineTimes() const { return m_lineTimes; }
    double openingMilliseconds() const { return m_openingMilliseconds; }

    // The modal window on show that publishes `name`, as the editing dialog publishes its run
    // state; null when there is none.
    static QWidget* modalWindowPublishing(const char* name);

private:
    void play();

    std::function<QWidget*()> m_findDialog;
    std::vector<Action> m_actions;
    bool m_played = true;
    std::string m_problem;
    std::vector<SessionPlayer::LineTime> m_lineTimes;
    QElapsedTimer m_armed;
    double m_openingMilliseconds = 0;
};

// Whether the toolkit shows windows on a display (not the offscreen platform).
bool hasDisplay();

}  // namespace velmora::automation

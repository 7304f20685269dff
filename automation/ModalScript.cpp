#include "automation/ModalScript.h"

#include "automation/SessionPlayer.h"
#include "platform/ui/Messages.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

namespace velmora::automation {

namespace {

constexpr int kOpenPollMilliseconds = 5;
// Rounds of event delivery before the first line, so that what the dialog posted while opening
// (its first layout among it) has run.
constexpr int kOpeningRounds = 8;

}  // namespace

ModalScript::ModalScript(ui::Dialog& dialog, std::vector<Action> actions)
    : m_dialog(dialog), m_actions(std::move(actions)) {}

void ModalScript::armForNextRun() {
    m_problem.clear();
    QTimer::singleShot(0, [this] { playWhenOpen(); });
}

void ModalScript::playWhenOpen() {
    if (!m_dialog.isModalRunning()) {
        QTimer::singleShot(kOpenPollMilliseconds, [this] { playWhenOpen(); });
        return;
    }
    for (int round = 0; round < kOpeningRounds; ++round)
        QCoreApplication::processEvents();
    SessionPlayer player(m_dialog);
    m_problem = player.play(m_actions);
    if (m_problem.empty() && m_dialog.isModalRunning() && !hasDisplay())
        m_problem = std::to_string(m_actions.empty() ? 0 : m_actions.back().line) +
                    ": the script ended with the dialog still open";
    if (!m_problem.empty() && m_dialog.isModalRunning())
        m_dialog.endDialog(ui::IDCANCEL);
}

bool hasDisplay() {
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

}  // namespace velmora::automation

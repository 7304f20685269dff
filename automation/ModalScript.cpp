#include "automation/ModalScript.h"

#include "automation/ModalOpening.h"
#include "automation/SessionPlayer.h"
#include "platform/ui/Inspection.h"

#include <QApplication>
#include <QGuiApplication>
#include <QVariant>

namespace velmora::automation {

namespace {

bool stillOpen(const QWidget* dialog) {
    return dialog != nullptr && dialog->isVisible() && !dialog->property(ui::kDialogEndingProperty).toBool();
}

}  // namespace

ModalScript::ModalScript(std::function<QWidget*()> findDialog, std::vector<Action> actions)
    : m_findDialog(std::move(findDialog)), m_actions(std::move(actions)) {}

void ModalScript::armForNextRun() {
    m_played = true;
    m_problem.clear();
    m_lineTimes.clear();
    m_armed.start();
    whenModalOpen([this] { return m_findDialog() != nullptr; }, [this] { play(); });
}

void ModalScript::play() {
    QPointer<QWidget> dialog = m_findDialog();
    m_openingMilliseconds = static_cast<double>(m_armed.nsecsElapsed()) / 1e6;
    SessionPlayer player(dialog.data());
    m_played = player.play(m_actions, m_problem);
    m_lineTimes = player.lineTimes();
    if (m_played && stillOpen(dialog) && !hasDisplay()) {
        m_played = false;
        m_problem = std::to_string(m_actions.empty() ? 0 : m_actions.back().line) +
                    ": the script ended with the dialog still open";
    }
    if (!m_played && stillOpen(dialog))
        dialog->close();
}

bool ModalScript::played(std::string& problem) const {
    if (!m_played)
        problem = m_problem;
    return m_played;
}

QWidget* ModalScript::modalWindowPublishing(const char* name) {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal->isVisible() && modal->property(name).isValid() ? modal : nullptr;
}

bool hasDisplay() {
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

}  // namespace velmora::automation

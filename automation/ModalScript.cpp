#include "automation/ModalScript.h"

#include "automation/SessionPlayer.h"
#include "platform/ui/Inspection.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QVariant>

namespace velmora::automation {

namespace {

constexpr int kOpenPollMilliseconds = 5;
// Rounds of event delivery before the first line, so that what the dialog posted while opening
// (its first layout among it) has run.
constexpr int kOpeningRounds = 8;

bool stillOpen(const QWidget* dialog) {
    return dialog != nullptr && dialog->isVisible() && !dialog->property(ui::kDialogEndingProperty).toBool();
}

}  // namespace

ModalScript::ModalScript(std::function<QWidget*()> findDialog, std::vector<Action> actions)
    : m_findDialog(std::move(findDialog)), m_actions(std::move(actions)) {}

void ModalScript::armForNextRun() {
    m_problem.clear();
    m_lineTimes.clear();
    m_armed.start();
    QTimer::singleShot(0, [this] { playWhenOpen(); });
}

void ModalScript::playWhenOpen() {
    QPointer<QWidget> dialog = m_findDialog();
    if (dialog == nullptr) {
        QTimer::singleShot(kOpenPollMilliseconds, [this] { playWhenOpen(); });
        return;
    }
    for (int round = 0; round < kOpeningRounds; ++round)
        QCoreApplication::processEvents();
    m_openingMilliseconds = static_cast<double>(m_armed.nsecsElapsed()) / 1e6;
    SessionPlayer player(dialog.data());
    m_problem = player.play(m_actions);
    m_lineTimes = player.lineTimes();
    if (m_problem.empty() && stillOpen(dialog) && !hasDisplay())
        m_problem = std::to_string(m_actions.empty() ? 0 : m_actions.back().line) +
                    ": the script ended with the dialog still open";
    if (!m_problem.empty() && stillOpen(dialog))
        dialog->close();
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

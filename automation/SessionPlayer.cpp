#include "automation/SessionPlayer.h"

#include "automation/RunState.h"
#include "automation/ToolkitInput.h"
#include "platform/imagefiles/ToolkitImageSaving.h"
#include "platform/ui/Inspection.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

namespace velmora::automation {

namespace {

// How often an armed answer looks for the colour picker to open.
constexpr int kPickerPollMilliseconds = 5;

QElapsedTimer startedTimer() {
    QElapsedTimer timer;
    timer.start();
    return timer;
}

}  // namespace

SessionPlayer::SessionPlayer(QWidget* dialog) : m_dialog(dialog) {}

SessionPlayer::SessionPlayer(const ui::Window& dialog) : m_window(&dialog) {}

QWidget* SessionPlayer::dialog() const { return m_window != nullptr ? ui::toolkitWidget(*m_window) : m_dialog.data(); }

SessionPlayer::~SessionPlayer() { delete m_pickerWatch; }

bool SessionPlayer::play(std::string_view script, std::string& problem) {
    const std::optional<std::vector<Action>> actions = parseScript(script, problem);
    return actions && play(*actions, problem);
}

bool SessionPlayer::play(const std::vector<Action>& actions, std::string& problem) {
    for (const Action& action : actions) {
        const QElapsedTimer started = startedTimer();
        std::string mistake;
        const bool performed = perform(action, mistake);
        m_lineTimes.push_back({action.line, static_cast<double>(started.nsecsElapsed()) / 1e6});
        if (!performed) {
            problem = std::to_string(action.line) + ": " + mistake;
            return false;
        }
    }
    return true;
}

bool SessionPlayer::perform(const Action& action, std::string& problem) {
    if (dialogWindow() == nullptr) {
        problem = "the dialog is not open";
        return false;
    }
    if (dialog()->property(ui::kDialogEndingProperty).toBool()) {
        problem = "the dialog has closed";
        return false;
    }
    // `wait rest` asks for a generation since the action before it began.
    const std::int64_t generationsBefore = m_generationsBefore;
    m_generationsBefore = publishedGenerations(*dialog());
    switch (action.kind) {
    case ActionKind::Click:
    case ActionKind::Check: return clickControl(action.id, problem);
    case ActionKind::Select: return selectItem(action.id, action.index, problem);
    case ActionKind::Picker: answerNextPicker(action); return true;
    case ActionKind::Stroke:
    case ActionKind::RightStroke:
    case ActionKind::Press:
    case ActionKind::Move:
    case ActionKind::Release: return pointerEvents(action, problem);
    case ActionKind::Key: return keyEvent(action, true, problem) && keyEvent(action, false, problem);
    case ActionKind::KeyDown: return keyEvent(action, true, problem);
    case ActionKind::KeyUp: return keyEvent(action, false, problem);
    case ActionKind::Undo: return ctrlChord("Z", problem);
    case ActionKind::Redo: return ctrlChord("Y", problem);
    case ActionKind::WaitRest: return waitForRest(*dialog(), generationsBefore, problem);
    case ActionKind::WaitMilliseconds: {
        const QDeadlineTimer until(action.milliseconds);
        while (!until.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                            static_cast<int>(until.remainingTime()));
        return true;
    }
    case ActionKind::Shot: return shot(action.file, problem);
    }
    return true;
}

// The next colour picker that opens is answered as a user would: the colour set and OK, or Cancel.
void SessionPlayer::answerNextPicker(const Action& action) {
    m_pickerCancels = action.pickerCancels;
    m_pickerColor = action.color;
    if (m_pickerWatch == nullptr) {
        m_pickerWatch = new QTimer;
        m_pickerWatch->setInterval(kPickerPollMilliseconds);
        QObject::connect(m_pickerWatch, &QTimer::timeout, [this] { answerPickerIfOpen(); });
    }
    m_pickerWatch->start();
}

void SessionPlayer::answerPickerIfOpen() {
    auto* picker = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    if (picker == nullptr || !picker->isVisible())
        return;
    m_pickerWatch->stop();
    if (m_pickerCancels) {
        picker->reject();
        return;
    }
    picker->setCurrentColor(QColor(static_cast<int>(m_pickerColor & 0xFF),
                                   static_cast<int>((m_pickerColor >> 8) & 0xFF),
                                   static_cast<int>((m_pickerColor >> 16) & 0xFF)));
    picker->accept();
}

bool SessionPlayer::shot(const std::string& file, std::string& problem) {
    deliverQueued();
    return imagefiles::saveImage(file, dialog()->window()->grab().toImage(), "png", problem);
}

QWindow* SessionPlayer::dialogWindow() const {
    const QWidget* widget = dialog();
    return widget != nullptr && widget->isVisible() ? widget->window()->windowHandle() : nullptr;
}

}  // namespace velmora::automation

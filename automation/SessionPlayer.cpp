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

#include <variant>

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

std::string SessionPlayer::play(std::string_view script) {
    const ParsedScript parsed = parseScript(script);
    if (const auto* problem = std::get_if<std::string>(&parsed))
        return *problem;
    return play(std::get<std::vector<Action>>(parsed));
}

std::string SessionPlayer::play(const std::vector<Action>& actions) {
    for (const Action& action : actions) {
        const QElapsedTimer started = startedTimer();
        const std::string problem = perform(action);
        m_lineTimes.push_back({action.line, static_cast<double>(started.nsecsElapsed()) / 1e6});
        if (!problem.empty())
            return std::to_string(action.line) + ": " + problem;
    }
    return {};
}

std::string SessionPlayer::perform(const Action& action) {
    if (dialogWindow() == nullptr)
        return "the dialog is not open";
    if (dialog()->property(ui::kDialogEndingProperty).toBool())
        return "the dialog has closed";
    // `wait rest` asks for a generation since the action before it began.
    const std::int64_t generationsBefore = m_generationsBefore;
    m_generationsBefore = publishedGenerations(*dialog());
    switch (action.kind) {
    case ActionKind::Click:
    case ActionKind::Check: return clickControl(action.id);
    case ActionKind::Select: return selectItem(action.id, action.index);
    case ActionKind::Picker: answerNextPicker(action); return {};
    case ActionKind::Stroke:
    case ActionKind::RightStroke:
    case ActionKind::Press:
    case ActionKind::Move:
    case ActionKind::Release: return pointerEvents(action);
    case ActionKind::Key: {
        const std::string problem = keyEvent(action, true);
        return problem.empty() ? keyEvent(action, false) : problem;
    }
    case ActionKind::KeyDown: return keyEvent(action, true);
    case ActionKind::KeyUp: return keyEvent(action, false);
    case ActionKind::Undo: return ctrlChord("Z");
    case ActionKind::Redo: return ctrlChord("Y");
    case ActionKind::WaitRest: return waitForRest(*dialog(), generationsBefore);
    case ActionKind::WaitMilliseconds: {
        const QDeadlineTimer until(action.milliseconds);
        while (!until.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                            static_cast<int>(until.remainingTime()));
        return {};
    }
    case ActionKind::Shot: return shot(action.file);
    }
    return {};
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
    picker->setCurrentColor(QColor(static_cast<int>(m_pickerColor & 0xFF), static_cast<int>((m_pickerColor >> 8) & 0xFF),
                                   static_cast<int>((m_pickerColor >> 16) & 0xFF)));
    picker->accept();
}

std::string SessionPlayer::shot(const std::string& file) {
    deliverQueued();
    return imagefiles::saveImage(file, dialog()->window()->grab().toImage(), "png");
}

QWindow* SessionPlayer::dialogWindow() const {
    const QWidget* widget = dialog();
    return widget != nullptr && widget->isVisible() ? widget->window()->windowHandle() : nullptr;
}

}  // namespace velmora::automation

#include "automation/SessionPlayer.h"

#include "automation/RunState.h"
#include "automation/ToolkitInput.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Inspection.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <variant>

namespace velmora::automation {

SessionPlayer::SessionPlayer(ui::Window& dialog) : m_dialog(dialog) {}

SessionPlayer::~SessionPlayer() {
    if (m_installedPicker)
        ui::setColorPicker({});
}

std::string SessionPlayer::play(std::string_view script) {
    const ParsedScript parsed = parseScript(script);
    if (const auto* problem = std::get_if<std::string>(&parsed))
        return *problem;
    return play(std::get<std::vector<Action>>(parsed));
}

std::string SessionPlayer::play(const std::vector<Action>& actions) {
    for (const Action& action : actions) {
        const std::string problem = perform(action);
        if (!problem.empty())
            return std::to_string(action.line) + ": " + problem;
    }
    return {};
}

std::string SessionPlayer::perform(const Action& action) {
    if (dialogWindow() == nullptr)
        return "the dialog is not open";
    if (const auto* dialog = dynamic_cast<const ui::Dialog*>(&m_dialog); dialog != nullptr && dialog->isEnding())
        return "the dialog has closed";
    // `wait rest` asks for a generation since the action before it began.
    const std::int64_t generationsBefore = m_generationsBefore;
    m_generationsBefore = publishedGenerations(m_dialog);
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
    case ActionKind::WaitRest: return waitForRest(m_dialog, generationsBefore);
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

void SessionPlayer::answerNextPicker(const Action& action) {
    m_installedPicker = true;
    ui::setColorPicker([cancels = action.pickerCancels, answer = action.color](ui::Window*, gdi::ColorRef& color) {
        const bool chosen = !cancels;
        const gdi::ColorRef chosenColor = answer;
        // Only the next picker is answered; this ends the function being run, so nothing captured
        // is read after it.
        ui::setColorPicker({});
        if (chosen)
            color = chosenColor;
        return chosen;
    });
}

std::string SessionPlayer::shot(const std::string& file) {
    QWidget* widget = ui::toolkitWidget(m_dialog);
    deliverQueued();
    if (!widget->window()->grab().save(QString::fromStdString(file), "PNG"))
        return "cannot write " + file;
    return {};
}

QWindow* SessionPlayer::dialogWindow() const {
    QWidget* widget = ui::toolkitWidget(m_dialog);
    return widget ? widget->window()->windowHandle() : nullptr;
}

}  // namespace velmora::automation

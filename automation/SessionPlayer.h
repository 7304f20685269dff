#pragma once

#include "automation/Script.h"
#include "platform/ui/Window.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <Qt>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QTimer;
class QWindow;

namespace velmora::automation {

// Plays a session script into a dialog through the toolkit's input events, as a user's input
// arrives: mouse events on the dialog's toolkit window, keys through the application. It knows the
// dialog only through its widgets (controls by their id as object name) and the values it
// publishes, so the dialog may live in another module, a plug-in's.
class SessionPlayer {
public:
    // The dialog's top-level widget.
    explicit SessionPlayer(QWidget* dialog);
    explicit SessionPlayer(const ui::Window& dialog);
    ~SessionPlayer();
    SessionPlayer(const SessionPlayer&) = delete;
    SessionPlayer& operator=(const SessionPlayer&) = delete;

    // Stops at the first failing line: false, with its "LINE: problem"; true when every line ran.
    bool play(std::string_view script, std::string& problem);
    bool play(const std::vector<Action>& actions, std::string& problem);

    // How long each line played took, in the order played.
    struct LineTime {
        int line;
        double milliseconds;
    };
    const std::vector<LineTime>& lineTimes() const { return m_lineTimes; }

private:
    bool perform(const Action& action, std::string& problem);
    QWidget* control(int id) const;
    bool clickControl(int id, std::string& problem);
    bool selectItem(int id, int index, std::string& problem);
    bool pointerEvents(const Action& action, std::string& problem);
    bool keyEvent(const Action& action, bool press, std::string& problem);
    bool ctrlChord(const std::string& keyName, std::string& problem);
    bool shot(const std::string& file, std::string& problem);
    void answerNextPicker(const Action& action);
    void answerPickerIfOpen();

    // The dialog's widget now: a window of this module is looked up on every use, since it may be
    // made after the player.
    QWidget* dialog() const;
    QWindow* dialogWindow() const;
    void click(QPoint point);

    QPointer<QWidget> m_dialog;
    const ui::Window* m_window = nullptr;
    Qt::MouseButtons m_buttons;
    Qt::KeyboardModifiers m_modifiers;
    std::int64_t m_generationsBefore = 0;
    std::vector<LineTime> m_lineTimes;
    // The answer for the next colour picker that opens, while one is armed.
    QTimer* m_pickerWatch = nullptr;
    bool m_pickerCancels = false;
    gdi::ColorRef m_pickerColor = 0;
};

}  // namespace velmora::automation

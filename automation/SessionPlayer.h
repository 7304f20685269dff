#pragma once

#include "automation/Script.h"
#include "platform/ui/Window.h"

#include <QPoint>
#include <Qt>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QWindow;

namespace velmora::automation {

// Plays a session script into a dialog through the toolkit's input events, as a user's input
// arrives: mouse events on the dialog's toolkit window, keys through the application.
class SessionPlayer {
public:
    explicit SessionPlayer(ui::Window& dialog);
    ~SessionPlayer();
    SessionPlayer(const SessionPlayer&) = delete;
    SessionPlayer& operator=(const SessionPlayer&) = delete;

    // Stops at the first failing line; its "LINE: problem", or empty when every line ran.
    std::string play(std::string_view script);
    std::string play(const std::vector<Action>& actions);

private:
    // A problem, or empty.
    std::string perform(const Action& action);
    std::string clickControl(int id);
    std::string selectItem(int id, int index);
    std::string pointerEvents(const Action& action);
    std::string keyEvent(const Action& action, bool press);
    std::string shot(const std::string& file);
    void answerNextPicker(const Action& action);

    QWindow* dialogWindow() const;
    // The point in the dialog's toolkit window over a client point of `window`.
    QPoint windowPoint(const ui::Window& window, ui::Point client) const;
    void click(QPoint point);

    ui::Window& m_dialog;
    Qt::MouseButtons m_buttons;
    Qt::KeyboardModifiers m_modifiers;
    std::int64_t m_generationsBefore = 0;
    bool m_installedPicker = false;
};

}  // namespace velmora::automation

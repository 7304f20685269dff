#include "automation/SessionPlayer.h"

#include "automation/KeyNames.h"
#include "automation/ToolkitInput.h"
#include "platform/text/Printable.h"

#include <QWindow>

#include <utility>

namespace velmora::automation {

namespace {

Qt::KeyboardModifiers modifierOf(Qt::Key key) {
    switch (key) {
    case Qt::Key_Shift: return Qt::ShiftModifier;
    case Qt::Key_Control: return Qt::ControlModifier;
    case Qt::Key_Alt: return Qt::AltModifier;
    default: return {};
    }
}

}  // namespace

// A modifier's own press carries the modifiers held before it, its release those held until then,
// as the platform reports them; later events carry what is held.
bool SessionPlayer::keyEvent(const Action& action, bool press, std::string& problem) {
    const std::optional<Qt::Key> key = keyForName(action.keyName);
    if (!key) {
        problem = "unknown key '" + text::printable(action.keyName) + "'";
        return false;
    }
    sendKeyEvent(*dialogWindow(), press, *key, m_modifiers);
    if (press)
        m_modifiers |= modifierOf(*key);
    else
        m_modifiers &= ~modifierOf(*key);
    deliverQueued();
    return true;
}

// The key typed with Ctrl held, as a user types Ctrl+Z.
bool SessionPlayer::ctrlChord(const std::string& keyName, std::string& problem) {
    Action ctrl;
    ctrl.keyName = "Ctrl";
    Action key;
    key.keyName = keyName;
    for (const auto& [action, press] : {std::pair{&ctrl, true}, {&key, true}, {&key, false}, {&ctrl, false}})
        if (!keyEvent(*action, press, problem))
            return false;
    return true;
}

}  // namespace velmora::automation

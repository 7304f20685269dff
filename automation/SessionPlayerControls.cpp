#include "automation/SessionPlayer.h"

#include "automation/ToolkitInput.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QString>
#include <QWidget>
#include <QWindow>

namespace velmora::automation {

namespace {

// Only keeps a broken build from hanging; no result depends on it.
constexpr int kOpenBoundMilliseconds = 10000;

}  // namespace

void SessionPlayer::click(QPoint point) {
    QWindow& window = *dialogWindow();
    postMouseEvent(window, QEvent::MouseMove, point, Qt::NoButton, m_buttons, m_modifiers);
    postMouseEvent(window, QEvent::MouseButtonPress, point, Qt::LeftButton, m_buttons | Qt::LeftButton, m_modifiers);
    postMouseEvent(window, QEvent::MouseButtonRelease, point, Qt::LeftButton, m_buttons, m_modifiers);
    deliverQueued();
}

// A control carries its dialog id as its object name.
QWidget* SessionPlayer::control(int id) const {
    for (QWidget* widget : dialog()->findChildren<QWidget*>(QString::number(id)))
        if (widget->window() == dialog()->window())
            return widget;
    return nullptr;
}

// A disabled control is clicked all the same: what it does with the click is the user's result.
std::string SessionPlayer::clickControl(int id) {
    const QWidget* widget = control(id);
    if (widget == nullptr)
        return "no control " + std::to_string(id);
    click(widget->mapTo(widget->window(), widget->rect().center()));
    return {};
}

// As a user does: a click opens the list, the arrow keys move to the item and Enter picks it.
std::string SessionPlayer::selectItem(int id, int index) {
    auto* combo = qobject_cast<QComboBox*>(control(id));
    if (combo == nullptr)
        return "control " + std::to_string(id) + " is not a drop-down list";
    if (index >= combo->count())
        return "control " + std::to_string(id) + " has no item " + std::to_string(index);
    const std::string problem = clickControl(id);
    if (!problem.empty() || !combo->isEnabled())
        return problem;
    QWidget* popup = combo->view()->window();
    const QDeadlineTimer bound(kOpenBoundMilliseconds);
    while (!popup->isVisible()) {
        if (bound.hasExpired())
            return "the list of control " + std::to_string(id) + " did not open";
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    QWindow& popupWindow = *popup->windowHandle();
    const int current = combo->view()->currentIndex().row();
    const Qt::Key step = index < current ? Qt::Key_Up : Qt::Key_Down;
    for (int row = current; row != index; row += index < current ? -1 : 1) {
        sendKeyEvent(popupWindow, true, step, {});
        sendKeyEvent(popupWindow, false, step, {});
    }
    sendKeyEvent(popupWindow, true, Qt::Key_Return, {});
    sendKeyEvent(popupWindow, false, Qt::Key_Return, {});
    deliverQueued();
    return {};
}

}  // namespace velmora::automation

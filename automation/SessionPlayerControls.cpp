#include "automation/SessionPlayer.h"

#include "automation/ToolkitInput.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QModelIndex>
#include <QString>
#include <QWidget>
#include <QWindow>

namespace velmora::automation {

namespace {

// Only keeps a broken build from hanging; no result depends on it.
constexpr int kOpenBoundMilliseconds = 10000;
constexpr int kWheelNotch = 120;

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
bool SessionPlayer::clickControl(int id, std::string& problem) {
    const QWidget* widget = control(id);
    if (widget == nullptr) {
        problem = "no control " + std::to_string(id);
        return false;
    }
    click(widget->mapTo(widget->window(), widget->rect().center()));
    return true;
}

// As a user does, with the mouse alone (the dialog takes every key): a click opens the list, the
// wheel brings the item into sight if the list is longer than its popup, a click picks it.
bool SessionPlayer::selectItem(int id, int index, std::string& problem) {
    auto* combo = qobject_cast<QComboBox*>(control(id));
    if (combo == nullptr) {
        problem = "control " + std::to_string(id) + " is not a drop-down list";
        return false;
    }
    if (index >= combo->count()) {
        problem = "control " + std::to_string(id) + " has no item " + std::to_string(index);
        return false;
    }
    if (!clickControl(id, problem))
        return false;
    if (!combo->isEnabled())
        return true;
    QAbstractItemView& list = *combo->view();
    QWidget* popup = list.window();
    const QDeadlineTimer bound(kOpenBoundMilliseconds);
    while (!popup->isVisible()) {
        if (bound.hasExpired()) {
            problem = "the list of control " + std::to_string(id) + " did not open";
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    QWindow& popupWindow = *popup->windowHandle();
    const QModelIndex item = combo->model()->index(index, combo->modelColumn(), combo->rootModelIndex());
    const QWidget& viewport = *list.viewport();
    // The item's middle row, in the middle of the list's width (an item may be wider than its list).
    const auto itemPoint = [&] { return QPoint(viewport.rect().center().x(), list.visualRect(item).center().y()); };
    for (int notch = 0; !viewport.rect().contains(itemPoint()); ++notch) {
        if (notch > combo->count()) {
            problem = "item " + std::to_string(index) + " of control " + std::to_string(id) + " stays out of sight";
            return false;
        }
        const QPoint toward(0, itemPoint().y() < 0 ? kWheelNotch : -kWheelNotch);
        postWheelEvent(popupWindow, viewport.mapTo(popup, viewport.rect().center()), toward, m_buttons, m_modifiers);
        deliverQueued();
    }
    const QPoint at = viewport.mapTo(popup, itemPoint());
    postMouseEvent(popupWindow, QEvent::MouseMove, at, Qt::NoButton, m_buttons, m_modifiers);
    postMouseEvent(popupWindow, QEvent::MouseButtonPress, at, Qt::LeftButton, m_buttons | Qt::LeftButton, m_modifiers);
    postMouseEvent(popupWindow, QEvent::MouseButtonRelease, at, Qt::LeftButton, m_buttons, m_modifiers);
    deliverQueued();
    return true;
}

}  // namespace velmora::automation

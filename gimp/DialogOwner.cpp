#include "gimp/DialogOwner.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace velmora::gimp {

DialogOwner::DialogOwner(unsigned long imageWindow) {
    if (imageWindow == 0)
        return;
    m_owner = QWindow::fromWinId(static_cast<WId>(imageWindow));
    QCoreApplication::instance()->installEventFilter(this);
}

DialogOwner::~DialogOwner() {
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeEventFilter(this);
    delete m_owner;
}

// A widget's show event comes before its window is mapped, when the window manager reads the hint.
bool DialogOwner::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && m_owner) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->isWindow() && widget->windowHandle() != nullptr &&
            widget->windowHandle()->transientParent() == nullptr)
            widget->windowHandle()->setTransientParent(m_owner);
    }
    return false;
}

}  // namespace velmora::gimp

#include "gimp/DialogOwner.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

namespace velmora::gimp {

namespace {

// The toolkit keeps no geometry for a window of another process: the X server tells it. Empty when
// it cannot.
QRect screenRectOf(xcb_window_t window) {
    QRect rect;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    xcb_get_geometry_reply_t* geometry =
        xcb_connection_has_error(connection)
            ? nullptr
            : xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (geometry != nullptr) {
        xcb_translate_coordinates_reply_t* place = xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, geometry->root, 0, 0), nullptr);
        if (place != nullptr)
            rect = QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
        std::free(place);
        std::free(geometry);
    }
    xcb_disconnect(connection);
    return rect;
}

}  // namespace

DialogOwner::DialogOwner(unsigned long imageWindow) {
    if (imageWindow == 0)
        return;
    m_owner = QWindow::fromWinId(static_cast<WId>(imageWindow));
    m_ownerRect = screenRectOf(static_cast<xcb_window_t>(imageWindow));
    QCoreApplication::instance()->installEventFilter(this);
}

DialogOwner::~DialogOwner() {
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeEventFilter(this);
    delete m_owner;
}

// A window that fits inside GIMP's goes to its middle; the editing dialog, which opens nearly as
// large as the screen, keeps the place it chooses.
void DialogOwner::centreOnOwner(QWidget& window) const {
    const QRect& owner = m_ownerRect;
    const QSize size = window.frameGeometry().size();
    if (size.width() <= owner.width() && size.height() <= owner.height())
        window.move(owner.x() + (owner.width() - size.width()) / 2, owner.y() + (owner.height() - size.height()) / 2);
}

// A widget's show event comes before its window is mapped, when the window manager reads the hint.
bool DialogOwner::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && m_owner) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->isWindow() && widget->windowHandle() != nullptr &&
            widget->windowHandle()->transientParent() == nullptr) {
            widget->windowHandle()->setTransientParent(m_owner);
            centreOnOwner(*widget);
        }
    }
    return false;
}

}  // namespace velmora::gimp

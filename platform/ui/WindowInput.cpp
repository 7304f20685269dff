#include "Window.h"
#include "qt/InputRouter.h"
#include "qt/WindowImpl.h"

#include <QApplication>

namespace velmora::ui {

namespace {

Window* ownerWindow(QWidget* widget) {
    while (widget != nullptr && windowOfWidget(widget) == nullptr && !widget->isWindow())
        widget = widget->parentWidget();
    return widget ? windowOfWidget(widget) : nullptr;
}

}  // namespace

Window* Window::setCapture() {
    WindowImpl* impl = liveImpl(*this);
    InputRouter* router = InputRouter::instance();
    if (impl == nullptr || router == nullptr)
        return nullptr;
    Window* previous = router->capture();
    router->setCapture(this);
    return previous;
}

bool Window::releaseCapture() {
    InputRouter* router = InputRouter::instance();
    if (router == nullptr)
        return false;
    router->setCapture(nullptr);
    return true;
}

Window* Window::getCapture() {
    InputRouter* router = QCoreApplication::instance() ? InputRouter::instance() : nullptr;
    return router ? router->capture() : nullptr;
}

Window* Window::setFocus() {
    WindowImpl* impl = liveImpl(*this);
    if (impl == nullptr)
        return nullptr;
    Window* previous = getFocus();
    impl->client->setFocus(Qt::OtherFocusReason);
    if (InputRouter* router = InputRouter::instance())
        router->setFocusRequest(impl->client);
    return previous;
}

Window* Window::getFocus() {
    if (QCoreApplication::instance() == nullptr)
        return nullptr;
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        if (InputRouter* router = InputRouter::instance(); router && router->lastFocusRequest())
            focus = router->lastFocusRequest()->window()->focusWidget();
    Window* window = ownerWindow(focus);
    return window && window->exists() ? window : nullptr;
}

}  // namespace velmora::ui

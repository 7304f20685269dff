#include "Application.h"

#include "Styles.h"
#include "Window.h"
#include "qt/WindowImpl.h"

namespace velmora::ui {

namespace {

Application*& current() {
    static Application* application = nullptr;
    return application;
}

}  // namespace

Application::Application() { current() = this; }

Application::~Application() {
    if (current() == this)
        current() = nullptr;
}

Application* Application::instance() { return current(); }

bool Application::preTranslateMessage(Message& message) {
    for (Window* window = message.window; window != nullptr; window = window->getParent()) {
        if (window->preTranslateMessage(message))
            return true;
        if ((window->getStyle() & WS_CHILD) == 0)
            break;
    }
    return false;
}

bool pumpMessage(Message& message) {
    if (message.window == nullptr || !message.window->exists())
        return false;
    if (Application* application = Application::instance(); application && application->preTranslateMessage(message))
        return true;
    if (message.window->exists())
        message.window->sendMessage(message.message, message.wParam, message.lParam);
    return true;
}

}  // namespace velmora::ui

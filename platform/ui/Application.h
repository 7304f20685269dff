#pragma once

#include "Message.h"

namespace velmora::ui {

// The application object: every message that a modal loop of ours pumps (posted messages, timers,
// mouse and key input) passes its preTranslateMessage first. One instance at a time; constructing it
// creates no toolkit object, so it may live in static storage.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // True stops the message. The default asks the target window and its ancestors, innermost first.
    virtual bool preTranslateMessage(Message& message);

    static Application* instance();
};

// Makes sure a toolkit application exists, creating it on first need when the host has none, and
// keeping it; without any display it runs headless (the offscreen platform). False when the host's
// application is not a widget application, or when the display named does not answer.
bool ensureGuiApplication();

// Filters the message through the application object and, unless stopped, sends it to its window.
// Returns true when the message was stopped or delivered.
bool pumpMessage(Message& message);

}  // namespace velmora::ui

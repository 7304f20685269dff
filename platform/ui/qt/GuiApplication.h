#pragma once

// Private to platform/ui: facts about the toolkit application. Includes Qt.

#include <QRect>

namespace velmora::ui {

// True while a widget application exists.
bool haveGuiApplication();
// The offscreen platform, on which the screen is the fixed default.
bool isHeadless();
// The screen our metrics describe: 1920 x 1080 at the origin without a display or when headless.
QRect screenGeometry();
QRect workArea();

}  // namespace velmora::ui

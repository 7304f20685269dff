#include "DesktopDialogTest.h"

#include "UiTestSupport.h"

#include <QWidget>

#include <algorithm>

namespace velmora::test::desktop {

bool DesktopDialogTest::openDialog(int width, int height, const std::function<void(DialogSession&)>& during) {
    makeDiscScene(image, width, height, std::min(width, height) / 3);
    return runDialog(app, image, [&](DialogSession& session) {
        // A manager frames the window after it is shown; its frame and first paints arrive late.
        if (windowManagerRuns()) {
            QWidget* top = ui::test::topLevelWidget(session.dialog());
            waitFor([top] { return top != nullptr && top->frameGeometry() != top->geometry(); });
        }
        pump(300);
        during(session);
    });
}

}  // namespace velmora::test::desktop

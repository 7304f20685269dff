#include "automation/SessionPlayer.h"

#include "automation/ToolkitInput.h"
#include "automation/ViewPoints.h"

#include <QWidget>
#include <QWindow>

namespace velmora::automation {

// Strokes, presses, moves and releases over the view. Every event of the action is queued before
// any is delivered, so that no timer runs between them.
bool SessionPlayer::pointerEvents(const Action& action, std::string& problem) {
    const QWidget* view = findImageView(*dialog());
    if (view == nullptr) {
        problem = "the dialog shows no image view";
        return false;
    }
    std::vector<QPoint> points;
    for (const ui::Point pixel : action.points) {
        const std::optional<ui::Point> client = viewPointOfPixel(*view, pixel);
        if (!client) {
            problem = "no view point shows pixel " + std::to_string(pixel.x) + "," + std::to_string(pixel.y);
            return false;
        }
        points.push_back(clientToWindow(*view, *client));
    }
    QWindow& window = *dialogWindow();
    const auto post = [&](QEvent::Type type, QPoint point, Qt::MouseButton button) {
        if (type == QEvent::MouseButtonPress)
            m_buttons |= button;
        else if (type == QEvent::MouseButtonRelease)
            m_buttons &= ~Qt::MouseButtons(button);
        postMouseEvent(window, type, point, button, m_buttons, m_modifiers);
    };
    if (action.kind == ActionKind::Stroke || action.kind == ActionKind::RightStroke) {
        const Qt::MouseButton button = action.kind == ActionKind::Stroke ? Qt::LeftButton : Qt::RightButton;
        post(QEvent::MouseButtonPress, points.front(), button);
        for (std::size_t i = 1; i < points.size(); ++i)
            post(QEvent::MouseMove, points[i], Qt::NoButton);
        post(QEvent::MouseButtonRelease, points.back(), button);
    } else if (action.kind == ActionKind::Press) {
        post(QEvent::MouseButtonPress, points.front(), Qt::LeftButton);
    } else if (action.kind == ActionKind::Move) {
        post(QEvent::MouseMove, points.front(), Qt::NoButton);
    } else {
        post(QEvent::MouseButtonRelease, points.front(), Qt::LeftButton);
    }
    deliverQueued();
    return true;
}

}  // namespace velmora::automation

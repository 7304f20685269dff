#include "automation/ViewPoints.h"

#include "platform/ui/Inspection.h"

#include <QVariant>
#include <QPoint>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace velmora::automation {

namespace {

std::int64_t integer(const ui::InspectionValue& value) {
    const auto* held = std::get_if<std::int64_t>(&value);
    return held ? *held : -1;
}

// How far around the centre to look: enough for the truncations of the view's two directions.
constexpr std::int32_t kSearchRadius = 2;

// Whether the pixel lies in the image part the view shows. A script's pixel can be any number, and
// the view converts only what it shows: far beyond it, its window point would be no integer.
bool inVisiblePart(const QWidget& view, ui::Point pixel) {
    const double left = view.property("scrollX").toDouble();
    const double top = view.property("scrollY").toDouble();
    return pixel.x >= left && pixel.x <= left + view.property("visibleWidth").toDouble() && pixel.y >= top &&
           pixel.y <= top + view.property("visibleHeight").toDouble();
}

}  // namespace

QWidget* findImageView(const QWidget& dialog) {
    for (QWidget* widget : dialog.findChildren<QWidget*>())
        if (widget->property("imageView").toBool())
            return widget;
    return nullptr;
}

QPoint clientToWindow(const QWidget& window, ui::Point client) {
    const auto* area = qobject_cast<const QWidget*>(window.property(ui::kClientAreaProperty).value<QObject*>());
    const QWidget& origin = area != nullptr ? *area : window;
    return origin.mapTo(origin.window(), QPoint(client.x, client.y));
}

std::optional<ui::Point> viewPointOfPixel(const QWidget& view, ui::Point pixel) {
    const QWidget* widget = &view;
    const ui::InspectionFunction toImage = ui::inspectedFunction(*widget, "windowToImage");
    const ui::InspectionFunction toWindow = ui::inspectedFunction(*widget, "imageToWindow");
    if (!toImage || !toWindow || !inVisiblePart(view, pixel))
        return std::nullopt;
    const std::vector<ui::InspectionValue> centre = toWindow({pixel.x + 0.5, pixel.y + 0.5});
    if (centre.size() != 2)
        return std::nullopt;
    const ui::Point start{static_cast<std::int32_t>(integer(centre[0])), static_cast<std::int32_t>(integer(centre[1]))};
    // The view's area without its edge rows and columns, which the view counts as outside.
    const auto inside = [widget](ui::Point point) {
        return point.x > widget->property("viewLeft").toLongLong() &&
               point.x < widget->property("viewRight").toLongLong() &&
               point.y > widget->property("viewTop").toLongLong() &&
               point.y < widget->property("viewBottom").toLongLong();
    };
    const auto shows = [&](ui::Point point) {
        if (!inside(point))
            return false;
        const std::vector<ui::InspectionValue> image = toImage({std::int64_t{point.x}, std::int64_t{point.y}});
        return image.size() == 4 && integer(image[0]) == pixel.x && integer(image[1]) == pixel.y &&
               std::get<bool>(image[2]) && std::get<bool>(image[3]);
    };
    for (std::int32_t radius = 0; radius <= kSearchRadius; ++radius)
        for (std::int32_t dy = -radius; dy <= radius; ++dy)
            for (std::int32_t dx = -radius; dx <= radius; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != radius)
                    continue;
                const ui::Point candidate{start.x + dx, start.y + dy};
                if (shows(candidate))
                    return candidate;
            }
    return std::nullopt;
}

}  // namespace velmora::automation

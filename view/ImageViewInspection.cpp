#include "view/ImageView.h"

#include <variant>
#include <vector>

namespace velmora {

// Automation asks the view itself for its conversions, so that the formulas exist once.
void ImageView::publishConversions() {
    publish("imageView", true);
    publishFunction("windowToImage", [this](const std::vector<ui::InspectionValue>& arguments) {
        std::vector<ui::InspectionValue> result;
        if (arguments.size() != 2 || !std::holds_alternative<std::int64_t>(arguments[0]) ||
            !std::holds_alternative<std::int64_t>(arguments[1]))
            return result;
        const ImagePoint point = windowToImage({static_cast<std::int32_t>(std::get<std::int64_t>(arguments[0])),
                                                static_cast<std::int32_t>(std::get<std::int64_t>(arguments[1]))});
        result = {std::int64_t{point.x}, std::int64_t{point.y}, point.insideX, point.insideY};
        return result;
    });
    publishFunction("imageToWindow", [this](const std::vector<ui::InspectionValue>& arguments) {
        std::vector<ui::InspectionValue> result;
        if (arguments.size() != 2 || !std::holds_alternative<double>(arguments[0]) ||
            !std::holds_alternative<double>(arguments[1]))
            return result;
        const ui::Point point = imageToWindow(std::get<double>(arguments[0]), std::get<double>(arguments[1]));
        result = {std::int64_t{point.x}, std::int64_t{point.y}};
        return result;
    });
}

}  // namespace velmora

#pragma once

#include "platform/ui/Types.h"

#include <optional>

class QWidget;
class QPoint;

namespace velmora::automation {

// The first widget below `dialog` that publishes "imageView"; null when there is none.
QWidget* findImageView(const QWidget& dialog);

// A client point of the view that the view's own windowToImage maps onto the image pixel: the
// pixel's centre first, then the view points around it. None when no view point shows the pixel.
std::optional<ui::Point> viewPointOfPixel(const QWidget& view, ui::Point pixel);

// The point in the top-level window of `window` over a client point of that window.
QPoint clientToWindow(const QWidget& window, ui::Point client);

}  // namespace velmora::automation

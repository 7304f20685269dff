#pragma once

#include "platform/ui/Window.h"

#include <optional>

namespace velmora::automation {

// The first window below `dialog` that publishes "imageView"; null when there is none.
ui::Window* findImageView(const ui::Window& dialog);

// A client point of the view that the view's own windowToImage maps onto the image pixel: the
// pixel's centre first, then the view points around it. None when no view point shows the pixel.
std::optional<ui::Point> viewPointOfPixel(const ui::Window& view, ui::Point pixel);

}  // namespace velmora::automation

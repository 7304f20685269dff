#pragma once

// Private to platform/ui: what a window's paint buffer becomes on its way to the toolkit. Includes Qt.

#include "platform/gdi/Bitmap.h"

#include <QImage>
#include <QRect>

namespace velmora::ui {

// The toolkit's backing store holds 32-bit pixels: an image in that format draws into it as a
// plain copy, where 24-bit pixels would be converted in two passes on every paint.
QImage makeScreenImage(int width, int height);

// Widens the 24-bit pixels of `area` into the same pixels of `image`, opaque.
void widenInto(const gdi::Bitmap& bitmap, const QRect& area, QImage& image);

}  // namespace velmora::ui

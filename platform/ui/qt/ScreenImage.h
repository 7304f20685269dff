#pragma once

// Private to platform/ui: what a window's paint buffer becomes on its way to the toolkit. Includes Qt.

#include "platform/gdi/Bitmap.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>

class QPainter;
class QWidget;

namespace velmora::ui {

// The toolkit's backing store holds 32-bit pixels: an image in that format draws into it as a
// plain copy, where 24-bit pixels would be converted in two passes on every paint.
QImage makeScreenImage(int width, int height);

// Widens the 24-bit pixels of `area` into `image` at `area` moved by `offset`, opaque.
void widenInto(const gdi::Bitmap& bitmap, const QRect& area, QImage& image, QPoint offset = {});

// The backing store's own image that `painter`, begun on `widget` in its paint event, draws into,
// where it holds opaque 32-bit pixels one to one with the widget's: widening straight into it
// gives the pixels drawing a widened image there would. Null otherwise (a grab into a pixmap, a
// scaled screen, another format). `offset` is where the widget's origin lies in it, `allowed` the
// part of it this paint may change, in its own coordinates.
QImage* backingStoreImage(QPainter& painter, const QWidget& widget, QPoint& offset, QRegion& allowed);

}  // namespace velmora::ui

#pragma once

// Private to platform/ui: conversions between our types and Qt's. Includes Qt.

#include "platform/gdi/Color.h"
#include "platform/ui/ImageData.h"
#include "platform/ui/Types.h"

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QString>

#include <string>
#include <string_view>

class QFont;
class QWidget;

namespace velmora::ui {

class Font;

inline QRect toQRect(const Rect& rect) {
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}
inline Rect toRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
}
inline QPoint toQPoint(Point point) { return QPoint(point.x, point.y); }
inline Point toPoint(QPoint point) { return {point.x(), point.y()}; }

inline QColor toQColor(gdi::ColorRef color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}
inline gdi::ColorRef toColorRef(const QColor& color) {
    return gdi::rgb(static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
                    static_cast<std::uint8_t>(color.blue()));
}

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string toStdString(const QString& text) { return text.toStdString(); }

// A copy of the pixels (rows top-down, 0xAARRGGBB).
QImage toQImage(const ImageData& image);

// The font a window's Font describes, on top of the application's font; the application's font
// family stands in for a face the machine does not have.
QFont toQFont(const Font* font);

// The fixed system colours as a palette, for our top-level windows and their controls.
QPalette systemPalette();

}  // namespace velmora::ui

#include "QtConvert.h"

#include "platform/ui/Font.h"
#include "platform/ui/SystemMetrics.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include <cstdlib>

namespace velmora::ui {

QImage toQImage(const ImageData& image) {
    QImage result(image.width, image.height, QImage::Format_ARGB32);
    if (image.pixels.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
        result.fill(Qt::transparent);
        return result;
    }
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < image.width; ++x)
            row[x] = image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                  static_cast<std::size_t>(x)];
    }
    return result;
}

namespace {

// The templates name the classic 8-point dialog face, which this platform lacks; a condensed sans
// keeps the templates' texts within their controls as that face did (the plain one clips them).
void substituteDialogFace() {
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    static_cast<void>(substituted);
}

}  // namespace

QFont toQFont(const Font* font) {
    substituteDialogFace();
    QFont result = QApplication::font();
    LogFont description;
    if (font == nullptr || !font->getLogFont(description))
        return result;
    if (!description.faceName.empty()) {
        const QString face = toQString(description.faceName);
        if (QFontDatabase::hasFamily(face) || !QFont::substitutes(face).isEmpty())
            result.setFamily(face);
    }
    if (description.height != 0)
        result.setPixelSize(std::abs(description.height));
    result.setWeight(description.weight >= FW_BOLD ? QFont::Bold : QFont::Normal);
    result.setItalic(description.italic);
    result.setUnderline(description.underline);
    result.setStrikeOut(description.strikeOut);
    return result;
}

QPalette systemPalette() {
    QPalette palette;
    const auto set = [&palette](QPalette::ColorRole role, int index) {
        palette.setColor(QPalette::All, role, toQColor(getSysColor(index)));
    };
    set(QPalette::Window, COLOR_BTNFACE);
    set(QPalette::WindowText, COLOR_BTNTEXT);
    set(QPalette::Button, COLOR_BTNFACE);
    set(QPalette::ButtonText, COLOR_BTNTEXT);
    set(QPalette::Base, COLOR_WINDOW);
    set(QPalette::Text, COLOR_WINDOWTEXT);
    set(QPalette::Light, COLOR_BTNHIGHLIGHT);
    set(QPalette::Midlight, COLOR_3DLIGHT);
    set(QPalette::Mid, COLOR_BTNSHADOW);
    set(QPalette::Dark, COLOR_BTNSHADOW);
    set(QPalette::Shadow, COLOR_3DDKSHADOW);
    set(QPalette::Highlight, COLOR_HIGHLIGHT);
    set(QPalette::HighlightedText, COLOR_HIGHLIGHTTEXT);
    set(QPalette::ToolTipBase, COLOR_INFOBK);
    set(QPalette::ToolTipText, COLOR_INFOTEXT);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, toQColor(getSysColor(COLOR_GRAYTEXT)));
    return palette;
}

}  // namespace velmora::ui

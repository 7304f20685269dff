#include "SvgImage.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstring>

namespace velmora::ui {

ImageData renderSvg(std::string_view svg, int width, int height) {
    if (width <= 0 || height <= 0)
        return {};
    QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    if (!renderer.isValid())
        return {};
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }
    // The registry's pixels are straight alpha, as the window layer reads them back.
    const QImage straight = canvas.convertToFormat(QImage::Format_ARGB32);
    ImageData image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                    straight.constScanLine(y), static_cast<std::size_t>(width) * sizeof(std::uint32_t));
    return image;
}

}  // namespace velmora::ui

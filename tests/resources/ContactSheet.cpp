// Draws every icon, cursor and bitmap at 100 % and 200 %, small ones also enlarged to whole pixels,
// so that the artwork can be judged as a user sees it. Writes icons.png, cursors.png and
// pictures.png into the given folder.

#include "resources/Artwork.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using velmora::ui::ImageData;

QImage toImage(const ImageData& data) {
    QImage image(data.width, data.height, QImage::Format_ARGB32);
    for (int y = 0; y < data.height; ++y)
        for (int x = 0; x < data.width; ++x)
            image.setPixel(x, y, data.pixels[static_cast<std::size_t>(y * data.width + x)]);
    return image;
}

// One row: several images (a tool's states, say), each at 100 % and 200 %.
struct Row {
    std::string label;
    std::vector<QImage> once;
    std::vector<QImage> twice;
    velmora::ui::Point hotSpot{-1, -1};
};

const QColor kButtonFace(0xec, 0xe9, 0xd8);

// Columns: label, every image at 100 %, at 200 %, then enlarged 4x if small, repeated on each
// ground. Hot spots are marked in magenta on the enlarged images.
bool saveSheet(const std::vector<Row>& rows, const std::vector<QColor>& grounds, const QString& path) {
    const int labelWidth = 200, gap = 8;
    const auto enlargeOf = [](const Row& row) { return row.once.front().width() <= 32 ? 4 : 0; };
    const auto rowHeight = [&](const Row& row) {
        return std::max({row.twice.front().height(), row.once.front().height() * enlargeOf(row), 16});
    };
    int width = 0, height = gap;
    for (const Row& row : rows) {
        int rowWidth = 0;
        for (std::size_t i = 0; i < row.once.size(); ++i)
            rowWidth += row.once[i].width() * (1 + enlargeOf(row)) + row.twice[i].width() + 3 * gap;
        width = std::max(width, labelWidth + static_cast<int>(grounds.size()) * (rowWidth + gap));
        height += rowHeight(row) + gap;
    }
    QImage sheet(width, height, QImage::Format_ARGB32);
    sheet.fill(kButtonFace);
    QPainter painter(&sheet);
    int y = gap;
    for (const Row& row : rows) {
        painter.setPen(Qt::black);
        painter.drawText(gap, y + 12, QString::fromStdString(row.label));
        int x = labelWidth;
        const int enlarge = enlargeOf(row);
        for (const QColor& ground : grounds) {
            std::vector<QImage> columns = row.once;
            columns.insert(columns.end(), row.twice.begin(), row.twice.end());
            const std::size_t firstBig = columns.size();
            if (enlarge)
                for (const QImage& image : row.once)
                    columns.push_back(image.scaled(image.width() * enlarge, image.height() * enlarge));
            for (std::size_t i = 0; i < columns.size(); ++i) {
                painter.fillRect(x, y, columns[i].width(), columns[i].height(), ground);
                painter.drawImage(x, y, columns[i]);
                if (i >= firstBig && row.hotSpot.x >= 0) {
                    painter.setPen(QColor(255, 0, 255));
                    painter.drawRect(x + row.hotSpot.x * enlarge, y + row.hotSpot.y * enlarge, enlarge - 1,
                                     enlarge - 1);
                }
                x += columns[i].width() + gap;
            }
            x += gap;
        }
        y += rowHeight(row) + gap;
    }
    painter.end();
    return sheet.save(path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // Headless unless told otherwise; the sheet needs fonts for its labels, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    using namespace velmora::res;

    std::vector<Row> icons;
    for (const ToolIconSet& set : toolIconSets()) {
        Row row{std::string(set.art), {}, {}};
        for (const ToolState state : {ToolState::Normal, ToolState::Selected, ToolState::Hover, ToolState::Disabled}) {
            row.once.push_back(toImage(renderToolIcon(set.art, state, 1)));
            row.twice.push_back(toImage(renderToolIcon(set.art, state, 2)));
        }
        icons.push_back(row);
    }
    icons.push_back({"dialog icon", {toImage(renderDialogIcon(1))}, {toImage(renderDialogIcon(2))}});

    std::vector<Row> cursors;
    for (const CursorArt& cursor : cursorArt())
        cursors.push_back({std::string(cursor.art),
                           {toImage(renderCursor(cursor, 1))},
                           {toImage(renderCursor(cursor, 2))},
                           cursor.hotSpot});

    std::vector<Row> pictures;
    for (const PictureArt& picture : pictureArt())
        pictures.push_back(
            {std::string(picture.art), {toImage(renderPicture(picture, 1))}, {toImage(renderPicture(picture, 2))}});

    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QColor dark(0x3a, 0x3f, 0x46);
    const bool ok = saveSheet(icons, {kButtonFace}, folder + "/icons.png") &&
                    saveSheet(cursors, {kButtonFace, dark}, folder + "/cursors.png") &&
                    saveSheet(pictures, {kButtonFace}, folder + "/pictures.png");
    return ok ? 0 : 1;
}

#include "DialogSession.h"

#include "UiTestSupport.h"
#include "automation/ModalOpening.h"

#include "image/PixelLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Messages.h"

#include <gtest/gtest.h>

namespace velmora::test {

void makeDiscScene(ColorImage& image, std::int32_t width, std::int32_t height, std::int32_t radius) {
    image.create(width, height, FormatBgr, Depth8, RowOrderTopDown);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            std::uint8_t* pixel = image.rows[y] + static_cast<std::size_t>(x) * 3;
            const bool inside = testing::inCentredDisc(x, y, width, height, radius);
            const int texture = (x * 7 + y * 13) % 9;
            pixel[0] = static_cast<std::uint8_t>(inside ? 50 + texture : 150 + y % 40);
            pixel[1] = static_cast<std::uint8_t>(inside ? 140 + texture : 110 + x % 30);
            pixel[2] = static_cast<std::uint8_t>(inside ? 220 - texture : 70 + texture);
        }
    }
}

std::vector<std::uint8_t> maskBytes(const ColorImage& mask) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height));
    for (std::int32_t y = 0; y < mask.height; ++y)
        for (std::int32_t x = 0; x < mask.width; ++x)
            bytes.push_back(mask.rows[y][static_cast<std::size_t>(x) * 3]);
    return bytes;
}

std::vector<std::uint8_t> bytesOf(const Raster& raster) {
    std::vector<std::uint8_t> bytes;
    for (std::int32_t row = 0; row < raster.height; ++row)
        bytes.insert(bytes.end(), raster.rows[row], raster.rows[row] + raster.packedRowBytes());
    return bytes;
}

double discOverlap(const ColorImage& mask, std::int32_t radius) {
    int both = 0;
    int either = 0;
    for (std::int32_t y = 0; y < mask.height; ++y) {
        for (std::int32_t x = 0; x < mask.width; ++x) {
            const bool inDisc = testing::inCentredDisc(x, y, mask.width, mask.height, radius);
            const bool inMask = mask.rows[y][static_cast<std::size_t>(x) * 3] != 0;
            both += inDisc && inMask;
            either += inDisc || inMask;
        }
    }
    return either == 0 ? 0.0 : static_cast<double>(both) / either;
}

void DialogSession::play(const std::string& script) {
    std::string problem;
    EXPECT_TRUE(m_player.play(script, problem)) << script << ": " << problem;
}

bool DialogSession::enabled(int id) const {
    const ui::Window* control = m_dialog.getDlgItem(id);
    return control != nullptr && control->isWindowEnabled();
}

bool DialogSession::checked(int id) const {
    return m_dialog.getDlgItem(id)->sendMessage(ui::BM_GETCHECK) == ui::BST_CHECKED;
}

std::string DialogSession::text(int id) const { return m_dialog.getDlgItem(id)->getWindowText(); }

int DialogSession::selection(int id) const {
    return static_cast<int>(m_dialog.getDlgItem(id)->sendMessage(ui::CB_GETCURSEL));
}

bool runDialog(ExtractApp& app, ColorImage& image, const std::function<void(DialogSession&)>& during) {
    ExtractDialog& dialog = app.dialog();
    automation::whenModalOpen([&] { return dialog.isModalRunning(); },
                              [&] {
                                  DialogSession session(dialog);
                                  during(session);
                                  if (dialog.isModalRunning())
                                      dialog.endDialog(ui::IDCANCEL);
                              });
    return app.runExtraction(image);
}

}  // namespace velmora::test

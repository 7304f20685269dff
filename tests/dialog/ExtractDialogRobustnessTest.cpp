// Thousands of random user actions on a small image: no crash, no hang, no sanitizer report, and
// the dialog still ends with OK and a mask of only 0 and 255.

#include "DialogSession.h"

#include "resources/ControlIds.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <sstream>
#include <string>

namespace velmora {
namespace {

using testing::discSegmented;
using testing::kDiscHeight;
using testing::kDiscWidth;

constexpr int kActions = 3000;

// Every control a user can click without leaving the dialog (Cancel only with Alt held).
constexpr std::array<int, 16> kButtons = {
    res::kIdHighlighter,   res::kIdFill,          res::kIdEraser,   res::kIdHardBrush,
    res::kIdSoftBrush,     res::kIdBoundaryBrush, res::kIdZoom,     res::kIdHand,
    res::kIdSegment,       res::kIdShowHighlight, res::kIdShowFill, res::kIdInvertMask,
    res::kIdWithSmoothing, res::kIdMakerLink,     res::kIdHintLine, res::kIdViewFrame};
constexpr std::array<std::pair<int, int>, 5> kCombos = {{{res::kIdBrushSize, 10},
                                                         {res::kIdHighlightColor, 4},
                                                         {res::kIdFillColor, 4},
                                                         {res::kIdShow, 2},
                                                         {res::kIdDisplay, 5}}};
constexpr std::array<const char*, 14> kKeys = {"B", "G", "E", "Z", "H",     "C",      "S",
                                               "T", "0", "5", "9", "Enter", "Escape", "Tab"};

class RandomSession {
public:
    explicit RandomSession(unsigned seed) : m_random(seed) {}

    std::string line(const ExtractDialog& dialog) {
        switch (pick(12)) {
        case 0:
        case 1: return "stroke" + points(2 + pick(5));
        case 2:
            // The right button zooms out with the Zoom tool; below actual size some pixels of the
            // small image are shown nowhere, and a script line could not point at them.
            if (dialog.tool() == ToolZoom && dialog.view().scale() <= 1)
                return "move" + points(1);
            return "rstroke" + points(2 + pick(4));
        case 3: return "press" + points(1) + "\nmove" + points(1) + "\nrelease" + points(1);
        case 4: return "click " + std::to_string(kButtons[static_cast<std::size_t>(pick(kButtons.size()))]);
        case 5: {
            const auto& [id, count] = kCombos[static_cast<std::size_t>(pick(kCombos.size()))];
            const int index = pick(count);
            // "other..." opens the colour picker: answer it, sometimes with Cancel.
            const std::string answer = pick(3) == 0 ? "picker cancel\n" : "picker 10,200,30\n";
            return answer + "select " + std::to_string(id) + " " + std::to_string(index);
        }
        case 6: return std::string("key ") + kKeys[static_cast<std::size_t>(pick(kKeys.size()))];
        case 7: return "keydown Space\nstroke" + points(3) + "\nkeyup Space";
        case 8: return "keydown Shift\nwait 2\nkeyup Shift";
        case 9: return pick(20) == 0 ? "keydown Alt\nclick cancel\nkeyup Alt" : "keydown Alt\nkey Z\nkeyup Alt";
        case 10: return pick(10) == 0 ? "wait rest" : "wait 1";
        default: return "move" + points(1);
        }
    }

private:
    int pick(std::size_t count) { return static_cast<int>(m_random() % count); }
    std::string points(int count) {
        std::ostringstream text;
        for (int i = 0; i < count; ++i)
            text << ' ' << pick(kDiscWidth) << ',' << pick(kDiscHeight);
        return text.str();
    }

    std::mt19937 m_random;
};

class ExtractDialogRobustness : public test::DiscDialogTest<> {};

TEST_F(ExtractDialogRobustness, ThousandsOfRandomActionsEndInAMaskOfOnlyBlackAndWhite) {
    RandomSession session(20261224);
    const bool ok = test::runDialog(app, image, [&](test::DialogSession& dialog) {
        for (int action = 0; action < kActions; ++action) {
            const std::string line = session.line(dialog.dialog());
            dialog.play(line);
            ASSERT_TRUE(dialog.dialog().isModalRunning()) << "action " << action << ": " << line;
        }
        // Back to the start, then a segmentation and OK.
        dialog.play("keydown Alt\nclick cancel\nkeyup Alt\nselect show 0\nclick highlighter\nselect brush-size 3\n" +
                    discSegmented() + "\nclick ok");
    });
    ASSERT_TRUE(ok);
    for (std::int32_t y = 0; y < kDiscHeight; ++y)
        for (std::int32_t x = 0; x < kDiscWidth; ++x) {
            const std::uint8_t* pixel = image.rows[y] + static_cast<std::size_t>(x) * 3;
            ASSERT_TRUE(pixel[0] == 0 || pixel[0] == 255) << x << "," << y;
            ASSERT_TRUE(pixel[0] == pixel[1] && pixel[1] == pixel[2]) << x << "," << y;
        }
}

}  // namespace
}  // namespace velmora

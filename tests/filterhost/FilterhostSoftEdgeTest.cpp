// The cut-out's soft edge through the real filterhost: its alpha is the host library's matte of
// the input and the mask, the mask output stays as it was, and bad radii are refused.

#include "host/SoftEdge.h"
#include "tests/filterhost/FilterhostRun.h"

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

class FilterhostSoftEdgeTest : public FilterhostTest {
protected:
    // The alpha bytes of a PNG the run wrote.
    std::vector<std::uint8_t> alphaOf(const std::string& name) {
        const QImage image = read(name).convertToFormat(QImage::Format_RGBA8888);
        std::vector<std::uint8_t> alpha;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                alpha.push_back(image.constScanLine(y)[4 * x + 3]);
        return alpha;
    }
};

TEST_F(FilterhostSoftEdgeTest, TheCutoutsAlphaIsTheMatteOfTheInputAndTheMaskWhichStaysAsItWas) {
    const QImage scene = softDiscScene();
    const std::string input = image("scene.png", scene);
    const std::string script = file("s.txt", discSegmented() + "\nclick ok\n");
    const Outcome plain = filterhost(
        words("run", plugin, input, "-o", output("plain.png"), "--script", script, "--cutout", output("hard.png")));
    ASSERT_EQ(plain.code, 0) << plain.errors;
    struct Case {
        std::string option;
        int radius;
    };
    const std::vector<Case> cases{
        {"--soft-edge", host::kDefaultSoftEdgeRadius}, {"--soft-edge 3", 3}, {"--soft-edge 64", 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        const Outcome soft = filterhost(words("run", plugin, input, "-o", output("mask.png"), "--script", script,
                                              "--cutout", output("cut.png"), c.option));
        ASSERT_EQ(soft.code, 0) << soft.errors;
        EXPECT_EQ(readFile(dir.file("mask.png")), readFile(dir.file("plain.png")));
        const std::vector<std::uint8_t> mask = alphaOf("hard.png");
        const std::vector<std::uint8_t> expected = host::softEdgeMatte(
            {scene.constBits(), kDiscWidth, kDiscHeight, static_cast<std::size_t>(scene.bytesPerLine()), 3}, mask,
            c.radius);
        EXPECT_EQ(alphaOf("cut.png"), expected);
        EXPECT_NE(expected, mask) << "the scene's edge should have come out soft";
        EXPECT_EQ(read("cut.png").convertToFormat(QImage::Format_RGB888), scene);
    }
}

TEST_F(FilterhostSoftEdgeTest, BadRadiiAndASoftEdgeWithoutACutoutAreRefusedBeforeTheDialog) {
    const std::string input = image("scene.png", discScene(QImage::Format_RGB888));
    // Were the dialog to open, the script would end with it open: another message.
    const std::string open = file("open.txt", "wait 1");
    struct Case {
        std::string option;
        std::string problem;
    };
    const std::vector<Case> cases{
        {"--soft-edge 0", "--soft-edge wants a radius from 1 to 64 pixels, not '0'"},
        {"--soft-edge 65", "--soft-edge wants a radius from 1 to 64 pixels, not '65'"},
        {"--soft-edge 4.5", "--soft-edge wants a radius from 1 to 64 pixels, not '4.5'"},
        {"--soft-edge 99999999999999999999",
         "--soft-edge wants a radius from 1 to 64 pixels, not '99999999999999999999'"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = filterhost(words("run", plugin, input, "-o", output("x.png"), "--cutout",
                                                 output("cut.png"), c.option, "--script", open));
        EXPECT_EQ(outcome.code, 2) << c.option;
        EXPECT_EQ(outcome.errors, "filterhost: run: " + c.problem + "\n");
    }
    const Outcome alone =
        filterhost(words("run", plugin, input, "-o", output("x.png"), "--soft-edge", "--script", open));
    EXPECT_EQ(alone.code, 2);
    EXPECT_EQ(alone.errors, "filterhost: run: --soft-edge softens the cut-out: give --cutout FILE too\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("x.png")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("cut.png")));
}

}  // namespace
}  // namespace velmora::testing

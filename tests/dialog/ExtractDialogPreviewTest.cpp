#include "DialogSession.h"

#include "platform/ui/Button.h"
#include "platform/ui/Resources.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"
#include "segment/Marks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace velmora {
namespace {

using test::DialogSession;
using test::runDialog;
using testing::discMarks;
using testing::discRing;
using testing::discSegmented;
using testing::kDiscHeight;
using testing::kDiscWidth;

using Bgr = std::array<int, 3>;

Bgr pixelAt(const ColorImage& image, std::int32_t x, std::int32_t y) {
    const std::uint8_t* p = image.rows[y] + static_cast<std::size_t>(x) * 3;
    return {p[0], p[1], p[2]};
}

void setPixel(ColorImage& image, std::int32_t x, std::int32_t y, Bgr bgr) {
    std::uint8_t* p = image.rows[y] + static_cast<std::size_t>(x) * 3;
    for (int i = 0; i < 3; ++i)
        p[i] = static_cast<std::uint8_t>(bgr[i]);
}

// Segments the disc and waits for rest: the extracted image is on show, without overlays.
class ExtractDialogPreviewTest : public test::DiscDialogTest<> {
protected:
    void SetUp() override {
        DiscDialogTest::SetUp();
        // Red 200, green 100, blue 50 on the background, where the lattice of the adaptive
        // background passes and where it does not.
        for (const auto& [x, y] : {std::pair{1, 2}, std::pair{3, 12}, std::pair{7, 7}})
            setPixel(image, x, y, {50, 100, 200});
        source.copyFrom(image);
    }

    void runSegmented(const std::function<void(DialogSession&)>& checks) {
        runDialog(app, image, [&](DialogSession& session) {
            session.play(discSegmented());
            checks(session);
        });
    }

    ColorImage source;
};

TEST_F(ExtractDialogPreviewTest, TheAdaptiveBackgroundIsTheImageAtHalfContrastCrossedByLines) {
    runSegmented([](DialogSession& session) {
        const ColorImage& shown = session.dialog().extractedImage();
        ASSERT_EQ(session.dialog().view().image(), &shown);
        EXPECT_EQ(pixelAt(shown, 1, 2), (Bgr{153, 178, 228}));
        EXPECT_EQ(pixelAt(shown, 3, 12), (Bgr{25, 50, 100}));
        EXPECT_EQ(pixelAt(shown, 7, 7), (Bgr{25, 50, 100}));
    });
}

TEST_F(ExtractDialogPreviewTest, ASolidMaskAndTheShownHighlightAddTheirTints) {
    runSegmented([&](DialogSession& session) {
        session.play("select display 1");
        const ColorImage& shown = session.dialog().extractedImage();
        EXPECT_EQ(pixelAt(shown, 1, 2), (Bgr{0, 0, 191}));
        session.play("check show-highlight");
        int highlightedBackground = 0;
        const ColorImage& marks = session.dialog().markMap();
        for (std::int32_t y = 0; y < kDiscHeight; ++y)
            for (std::int32_t x = 0; x < kDiscWidth; ++x) {
                if (marks.rows[y][x] != MarkHighlight)
                    continue;
                const Bgr s = pixelAt(source, x, y);
                const Bgr object{static_cast<int>(s[0] * 0.75), static_cast<int>(s[1] * 0.75 + 63),
                                 static_cast<int>(s[2] * 0.75)};
                const Bgr seen = pixelAt(shown, x, y);
                if (seen == Bgr{0, 63, 191})
                    ++highlightedBackground;
                else
                    EXPECT_EQ(seen, object) << x << "," << y;
            }
        EXPECT_GT(highlightedBackground, 0);
    });
}

TEST_F(ExtractDialogPreviewTest, InvertMaskSwapsWhatIsShownAsTheObject) {
    runSegmented([&](DialogSession& session) {
        session.play("check invert-mask");
        const ColorImage& shown = session.dialog().extractedImage();
        EXPECT_EQ(pixelAt(shown, 1, 2), pixelAt(source, 1, 2));
        const Bgr centre = pixelAt(source, 32, 24);
        EXPECT_EQ(pixelAt(shown, 32, 24), (Bgr{centre[0] / 2 + 128, centre[1] / 2 + 128, centre[2] / 2 + 128}));
        session.play("check invert-mask");
        EXPECT_EQ(pixelAt(shown, 32, 24), centre);
    });
}

TEST_F(ExtractDialogPreviewTest, OtherColoursComeFromThePickerAndACancelKeepsTheLastChoice) {
    runSegmented([&](DialogSession& session) {
        session.play("select show 0\npicker 40,80,120\nselect highlight-color 3\ncheck show-highlight");
        EXPECT_EQ(session.selection(res::kIdHighlightColor), 3);
        const ColorImage& marked = session.dialog().markedImage();
        const ColorImage& marks = session.dialog().markMap();
        for (std::int32_t x = 0; x < kDiscWidth; ++x)
            if (marks.rows[24][x] == MarkHighlight) {
                const Bgr s = pixelAt(source, x, 24);
                EXPECT_EQ(pixelAt(marked, x, 24),
                          (Bgr{static_cast<int>(s[0] * 0.75 + 30), static_cast<int>(s[1] * 0.75 + 20),
                               static_cast<int>(s[2] * 0.75 + 10)}));
                break;
            }
        for (int attempt = 0; attempt < 2; ++attempt) {
            session.play("picker cancel\nselect fill-color 3");
            EXPECT_EQ(session.selection(res::kIdFillColor), 2);
        }
    });
}

TEST_F(ExtractDialogPreviewTest, ShowingTheOriginalTakesTheBrushesAwayButShiftOnlyFlipsTheView) {
    runSegmented([&](DialogSession& session) {
        session.play("click soft-brush\nkeydown Shift");
        EXPECT_EQ(session.dialog().view().image(), &session.dialog().markedImage());
        EXPECT_TRUE(session.enabled(res::kIdSoftBrush));
        EXPECT_EQ(session.dialog().tool(), ToolSoftBrush);
        session.play("keyup Shift");
        EXPECT_EQ(session.dialog().view().image(), &session.dialog().extractedImage());
        session.play("select show 0");
        EXPECT_EQ(session.dialog().tool(), ToolHighlighter);
        for (int brush : {res::kIdHardBrush, res::kIdSoftBrush, res::kIdBoundaryBrush})
            EXPECT_FALSE(session.enabled(brush)) << brush;
    });
}

// The brushes come back with Shift's release and with a second Segment; the current one keeps its
// selected icon.
TEST_F(ExtractDialogPreviewTest, TheCurrentBrushKeepsItsSelectedIconWhenTheBrushesComeBack) {
    struct Way {
        const char* name;
        std::string script;
    };
    const Way ways[] = {
        {"Shift", "keydown Shift\nkeyup Shift"},
        {"Segment", "click highlighter\n" + discMarks() + "\nclick soft-brush\nclick segment\nwait rest"},
    };
    runSegmented([&](DialogSession& session) {
        const auto icon = [&](int id) { return static_cast<ui::Button&>(*session.dialog().getDlgItem(id)).getIcon(); };
        for (const Way& way : ways) {
            session.play("click soft-brush\n" + way.script);
            ASSERT_EQ(session.dialog().tool(), ToolSoftBrush) << way.name;
            EXPECT_EQ(icon(res::kIdSoftBrush), ui::loadIcon(res::kSoftBrushSelectedIcon)) << way.name;
            EXPECT_EQ(icon(res::kIdHardBrush), ui::loadIcon(res::kHardBrushIcon)) << way.name;
            EXPECT_EQ(icon(res::kIdBoundaryBrush), ui::loadIcon(res::kBoundaryBrushIcon)) << way.name;
        }
    });
}

// After the first stroke on the extracted image, which shows the highlight and so composes it
// whole, a stroke's posted click composes the pixels its dabs touched alone: the image must then
// hold what composing it whole gives (here through Show highlight off and on again).
TEST_F(ExtractDialogPreviewTest, StrokesOnTheExtractedImageEndAsItsWholeComposition) {
    runSegmented([&](DialogSession& session) {
        const ColorImage& extracted = session.dialog().extractedImage();
        session.play("click highlighter\nstroke 5,5 9,5");
        for (const char* stroke : {"stroke 20,24 44,24 44,30", "click eraser\nstroke 22,24 30,26",
                                   "click highlighter\nstroke 0,0 3,40\nstroke 60,40 63,47"}) {
            session.play(stroke);
            const std::vector<std::uint8_t> shown = test::bytesOf(extracted);
            session.play("check show-highlight\ncheck show-highlight");
            EXPECT_EQ(test::bytesOf(extracted), shown) << stroke;
        }
    });
}

TEST_F(ExtractDialogPreviewTest, UncheckingShowFillTakesTheFillColourOffTheMarkedImage) {
    runDialog(app, image, [&](DialogSession& session) {
        session.play(discMarks());
        const ColorImage& marked = session.dialog().markedImage();
        const Bgr s = pixelAt(source, 32, 24);
        EXPECT_EQ(pixelAt(marked, 32, 24), (Bgr{static_cast<int>(s[0] * 0.75 + 63), static_cast<int>(s[1] * 0.75),
                                                static_cast<int>(s[2] * 0.75)}));
        session.play("check show-fill");
        EXPECT_EQ(pixelAt(marked, 32, 24), s);
    });
}

}  // namespace
}  // namespace velmora

#include "DialogSession.h"
#include "UiTestSupport.h"

#include "dialog/HintTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Resources.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/ToolTip.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>

#include <string>

namespace velmora {
namespace {

using test::DialogSession;
using test::runDialog;
using ui::test::settle;
using ui::test::toolkitWindow;
using ui::test::windowPoint;

class ExtractDialogLayoutTest : public test::DiscDialogTest<> {
protected:
    static ui::Rect placeOf(ExtractDialog& dialog, int id) {
        ui::Rect rect = dialog.getDlgItem(id)->getWindowRect();
        dialog.screenToClient(rect);
        return rect;
    }

    static void moveOver(ExtractDialog& dialog, const ui::Window& window) {
        const ui::Rect client = window.getClientRect();
        QTest::mouseMove(toolkitWindow(dialog), windowPoint(window, {client.right / 2, client.bottom / 2}));
        settle();
    }
};

TEST_F(ExtractDialogLayoutTest, OpensOnTheScreenLessAMarginAndCannotShrinkBelowItsTemplate) {
    runDialog(app, image, [](DialogSession& session) {
        ExtractDialog& dialog = session.dialog();
        const ui::Rect window = dialog.getWindowRect();
        EXPECT_EQ(window, (ui::Rect{20, 20, ui::getSystemMetrics(ui::SM_CXFULLSCREEN) - 20,
                                    ui::getSystemMetrics(ui::SM_CYFULLSCREEN) - 20}));
        ui::MinMaxInfo limits;
        dialog.sendMessage(ui::WM_GETMINMAXINFO, 0, reinterpret_cast<ui::LParam>(&limits));
        ui::Rect templateSize{0, 0, 500, 294};
        dialog.mapDialogRect(templateSize);
        const ui::Rect client = dialog.getClientRect();
        EXPECT_EQ(limits.minTrackSize.x, templateSize.right + ui::width(window) - client.right);
        EXPECT_EQ(limits.minTrackSize.y, templateSize.bottom + ui::height(window) - client.bottom);
        EXPECT_EQ(dialog.view().scale(), 1.0) << "an image that fits is shown at actual size";
    });
}

TEST_F(ExtractDialogLayoutTest, WideningMovesTheRightPanelAndStretchesTheViewAndHintLine) {
    runDialog(app, image, [](DialogSession& session) {
        ExtractDialog& dialog = session.dialog();
        constexpr int d = 37;
        const int ids[] = {res::kIdOk,   res::kIdCancel,    res::kIdSegment,   res::kIdShow,     res::kIdWithSmoothing,
                           res::kIdLogo, res::kIdMakerLink, res::kIdViewFrame, res::kIdHintLine, res::kIdHighlighter,
                           res::kIdHand, res::kIdHardBrush};
        std::vector<ui::Rect> before;
        for (int id : ids)
            before.push_back(placeOf(dialog, id));
        const ui::Rect viewBefore = dialog.view().getWindowRect();
        ui::Rect window = dialog.getWindowRect();
        window.left -= 100;
        window.right -= 100 - d;
        dialog.moveWindow(window);
        settle();
        for (std::size_t i = 0; i < std::size(ids); ++i) {
            ui::Rect expected = before[i];
            const int id = ids[i];
            if (id == res::kIdViewFrame || id == res::kIdHintLine) {
                expected.right += d;
            } else if (id != res::kIdHighlighter && id != res::kIdHand && id != res::kIdHardBrush) {
                expected.left += d;
                expected.right += d;
            }
            EXPECT_EQ(placeOf(dialog, id), expected) << id;
        }
        EXPECT_EQ(ui::width(dialog.view().getWindowRect()), ui::width(viewBefore) + d);
    });
}

TEST_F(ExtractDialogLayoutTest, HoveringAControlShowsItsHintAndLightsAToolButton) {
    runDialog(app, image, [](DialogSession& session) {
        ExtractDialog& dialog = session.dialog();
        auto& zoom = static_cast<ui::Button&>(*dialog.getDlgItem(res::kIdZoom));
        auto& hand = static_cast<ui::Button&>(*dialog.getDlgItem(res::kIdHand));
        moveOver(dialog, zoom);
        EXPECT_EQ(session.text(res::kIdHintLine), hintText(HintZoom, StepUnmarked));
        EXPECT_EQ(zoom.getIcon(), ui::loadIcon(res::kZoomHoverIcon));
        // Straight onto the next button: its hint, but the light goes out without moving over.
        moveOver(dialog, hand);
        EXPECT_EQ(session.text(res::kIdHintLine), hintText(HintHand, StepUnmarked));
        EXPECT_EQ(zoom.getIcon(), ui::loadIcon(res::kZoomIcon));
        EXPECT_EQ(hand.getIcon(), ui::loadIcon(res::kHandIcon));
        moveOver(dialog, *dialog.getDlgItem(res::kIdBrushSizeLabel));
        EXPECT_EQ(session.text(res::kIdHintLine), hintText(HintWorkflow, StepUnmarked))
            << "labels show the workflow hint";
        moveOver(dialog, zoom);
        EXPECT_EQ(session.text(res::kIdHintLine), hintText(HintZoom, StepUnmarked)) << "the button reports again";
        QTest::mouseMove(toolkitWindow(dialog), windowPoint(dialog, {5, 400}));
        settle();
        EXPECT_EQ(session.text(res::kIdHintLine), hintText(HintWorkflow, StepUnmarked));
        EXPECT_EQ(zoom.getIcon(), ui::loadIcon(res::kZoomIcon));
        moveOver(dialog, *dialog.getDlgItem(res::kIdFill));
        EXPECT_EQ(session.text(res::kIdHintLine), hintText(HintWorkflow, StepUnmarked))
            << "a disabled control has no hint";
    });
}

// The template sizes controls for the classic dialog face: each check box's text must show whole,
// and a group box's top line must run through its caption, not below it, where it would cross the
// first control of a low box (the Settings box holds one check box 8 units below its top).
TEST_F(ExtractDialogLayoutTest, CheckBoxTextsShowWholeAndGroupFramesRunThroughTheirCaptions) {
    runDialog(app, image, [](DialogSession& session) {
        ExtractDialog& dialog = session.dialog();
        for (const int id : {res::kIdShowHighlight, res::kIdShowFill, res::kIdInvertMask, res::kIdWithSmoothing}) {
            const auto* box = qobject_cast<const QCheckBox*>(ui::test::controlWidget(dialog, id));
            ASSERT_NE(box, nullptr) << id;
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            EXPECT_GE(text.width(), box->fontMetrics().horizontalAdvance(box->text())) << "check box " << id;
        }
        for (const int id : {res::kIdToolOptions, res::kIdPreview, res::kIdSettings}) {
            QWidget* group = ui::test::controlWidget(dialog, id);
            ASSERT_NE(group, nullptr) << id;
            const QImage pixels = group->grab().toImage();
            const int middle = QFontMetrics(group->font()).height() / 2;
            const auto shadowRef = static_cast<int>(ui::getSysColor(ui::COLOR_BTNSHADOW));
            const QColor shadow(shadowRef & 0xFF, shadowRef >> 8 & 0xFF, shadowRef >> 16 & 0xFF);
            EXPECT_EQ(pixels.pixelColor(0, middle), shadow) << "group " << id << ": the left line starts mid-caption";
            EXPECT_NE(pixels.pixelColor(0, middle - 2), shadow) << "group " << id;
            EXPECT_EQ(pixels.pixelColor(pixels.width() / 2, middle), shadow) << "group " << id << ": the top line";
        }
    });
}

TEST_F(ExtractDialogLayoutTest, OnlyTheToolButtonsAndCancelHaveTooltips) {
    runDialog(app, image, [](DialogSession& session) {
        ExtractDialog& dialog = session.dialog();
        const auto tipOf = [&](int id) {
            ui::ToolTipTextW request;
            request.header = {nullptr, reinterpret_cast<std::uintptr_t>(dialog.getDlgItem(id)), ui::TTN_NEEDTEXTW};
            request.flags = ui::TTF_IDISHWND;
            dialog.sendMessage(ui::WM_NOTIFY, 0, reinterpret_cast<ui::LParam>(&request));
            return std::u16string(request.text);
        };
        EXPECT_EQ(tipOf(res::kIdHighlighter), u"Edge highlighter Tool (B)");
        EXPECT_EQ(tipOf(res::kIdBoundaryBrush), u"Boundary Brush Tool (T)");
        EXPECT_EQ(tipOf(res::kIdCancel), u"Hold down Alt to change to Reset");
        EXPECT_EQ(tipOf(res::kIdOk), u"");
        EXPECT_EQ(tipOf(res::kIdBrushSize), u"");
    });
}

}  // namespace
}  // namespace velmora

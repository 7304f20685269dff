#include "UiTestSupport.h"

#include "platform/gdi/Fill.h"
#include "platform/ui/ControlColors.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"
#include "platform/ui/Static.h"
#include "platform/ui/Styles.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace velmora::ui::test {
namespace {

constexpr int kLine = 1079;
constexpr int kLink = 1091;

// A static that paints itself: a green band across its middle.
class Band : public Static {
public:
    int paints = 0;
    void onPaint() {
        ++paints;
        PaintDC dc(*this);
        const Rect client = getClientRect();
        gdi::fillRect(*dc.context(), {0, client.bottom / 2 - 1, client.right, client.bottom / 2 + 1},
                      gdi::Brush{gdi::rgb(0, 160, 0)});
    }
    VELMORA_DECLARE_MESSAGE_MAP()
};

VELMORA_MESSAGE_MAP(Band, Static, wmPaint<&Band::onPaint>())

// A static that chooses its own colours and an underlined copy of its font, on no background.
class Link : public Static {
public:
    bool hovered = false;
    Font underlined;

    const gdi::Brush* ctlColor(ControlColors& colors, unsigned) {
        LogFont description;
        if (getFont() != nullptr && getFont()->getLogFont(description)) {
            description.underline = hovered;
            underlined.createFontIndirect(description);
            colors.selectFont(&underlined);
        }
        colors.setTextColor(hovered ? gdi::rgb(255, 0, 0) : gdi::rgb(0, 0, 255));
        return nullBrush();
    }
    VELMORA_DECLARE_MESSAGE_MAP()
};

VELMORA_MESSAGE_MAP(Link, Static, wmCtlColorReflect<&Link::ctlColor>())

class ControlPaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        startGui();
        box.cx = 150;
        box.cy = 60;
        box.items = {
            {ControlClass::Static, WS_CHILD | WS_VISIBLE, 0, 10, 10, 40, 8, kLine, "", 0},
            {ControlClass::Static, WS_CHILD | WS_VISIBLE | SS_CENTER, 0, 10, 30, 80, 10, kLink, "address", 0},
        };
        ASSERT_TRUE(dialog.create());
        ASSERT_TRUE(band.subclassDlgItem(kLine, &dialog));
        ASSERT_TRUE(link.subclassDlgItem(kLink, &dialog));
        dialog.showWindow(SW_SHOW);
    }

    QImage picture() { return topLevelWidget(dialog)->grab().toImage(); }

    DialogTemplate box;
    Dialog dialog{box};
    Band band;
    Link link;
};

TEST_F(ControlPaintTest, ASubclassedControlWithItsOwnPaintDrawsThroughOurContext) {
    const QImage image = picture();
    EXPECT_GT(band.paints, 0);
    const Rect client = band.getClientRect();
    EXPECT_EQ(image.pixelColor(windowPoint(band, {client.right / 2, client.bottom / 2})), QColor(0, 160, 0));
    EXPECT_EQ(image.pixelColor(windowPoint(band, {client.right / 2, 0})), QColor(240, 240, 240))
        << "the rest erased in the button-face colour";
}

TEST_F(ControlPaintTest, AStaticTakesTheColoursAndFontItsOwnHandlerChose) {
    for (const bool hovered : {false, true}) {
        link.hovered = hovered;
        link.invalidate();
        picture();
        const auto* label = qobject_cast<QLabel*>(controlWidget(dialog, kLink));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), hovered ? QColor(255, 0, 0) : QColor(0, 0, 255));
        EXPECT_EQ(label->font().underline(), hovered);
        EXPECT_FALSE(label->autoFillBackground()) << "no background behind the text";
    }
}

}  // namespace
}  // namespace velmora::ui::test

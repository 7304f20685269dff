#include "UiTestSupport.h"

#include "dialog/EtchedLine.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <ostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

constexpr int kLine = 1079;

struct Probe {
    ui::Point point;
    int colour;  // a system colour index
};

struct Shape {
    std::string name;
    ui::Size size;
    bool sunken;
    std::vector<Probe> probes;
};

// The band is two pixels across the middle: the shadow line first (above or left), then the light
// one, each line's far end and the band's far side in the light colour.
// clang-format off
const Shape kShapes[] = {
    {"WideIsHorizontal", {16, 8}, true,
     {{{5, 3}, ui::COLOR_BTNSHADOW}, {{5, 4}, ui::COLOR_BTNHIGHLIGHT}, {{15, 3}, ui::COLOR_BTNHIGHLIGHT},
      {{5, 2}, ui::COLOR_BTNFACE}, {{5, 5}, ui::COLOR_BTNFACE}}},
    {"SquareIsHorizontal", {8, 8}, true,
     {{{2, 3}, ui::COLOR_BTNSHADOW}, {{2, 4}, ui::COLOR_BTNHIGHLIGHT}, {{3, 2}, ui::COLOR_BTNFACE},
      {{3, 5}, ui::COLOR_BTNFACE}}},
    {"TallIsVertical", {8, 16}, true,
     {{{3, 5}, ui::COLOR_BTNSHADOW}, {{4, 5}, ui::COLOR_BTNHIGHLIGHT}, {{3, 15}, ui::COLOR_BTNHIGHLIGHT},
      {{2, 5}, ui::COLOR_BTNFACE}, {{5, 5}, ui::COLOR_BTNFACE}}},
    {"RaisedSwapsTheColours", {16, 8}, false,
     {{{5, 3}, ui::COLOR_BTNHIGHLIGHT}, {{5, 4}, ui::COLOR_BTNSHADOW}, {{15, 3}, ui::COLOR_BTNSHADOW}}},
    {"OnePixelHighLeavesTheLightLine", {16, 1}, true,
     {{{0, 0}, ui::COLOR_BTNHIGHLIGHT}, {{7, 0}, ui::COLOR_BTNHIGHLIGHT}, {{15, 0}, ui::COLOR_BTNHIGHLIGHT}}},
};
// clang-format on

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

class EtchedLineTest : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        ui::test::startGui();
        box.style = ui::WS_POPUP | ui::WS_VISIBLE;
        box.cx = 60;
        box.cy = 40;
        box.items = {{ui::ControlClass::Static, ui::WS_VISIBLE | ui::WS_GROUP, 0, 7, 7, 16, 8, kLine, "", 0}};
        ASSERT_TRUE(dialog.create());
        ASSERT_TRUE(line.subclassDlgItem(kLine, &dialog));
    }

    ui::DialogTemplate box;
    ui::Dialog dialog{box};
    EtchedLine line;
};

TEST_P(EtchedLineTest, DrawsItsBandInTheEtchedColours) {
    const Shape& shape = GetParam();
    line.setSunken(shape.sunken);
    line.moveWindow(10, 10, shape.size.cx, shape.size.cy);
    ASSERT_EQ(line.getClientRect(), (ui::Rect{0, 0, shape.size.cx, shape.size.cy}));
    const QImage image = ui::test::topLevelWidget(dialog)->grab().toImage();
    for (const Probe& probe : shape.probes) {
        const gdi::ColorRef expected = ui::getSysColor(probe.colour);
        const QColor seen = image.pixelColor(ui::test::windowPoint(line, probe.point));
        EXPECT_EQ(seen, QColor(expected & 0xFF, (expected >> 8) & 0xFF, (expected >> 16) & 0xFF))
            << "at " << probe.point.x << "," << probe.point.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, EtchedLineTest, ::testing::ValuesIn(kShapes),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace velmora

#include "UiTestSupport.h"

#include "dialog/AnchorLayout.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

using ui::test::settle;

// How an anchored control's edges follow the window: each edge moves by this many times the
// window's width change (left, right) or height change (top, bottom).
struct Follow {
    int flags;
    int left, top, right, bottom;
};

const Follow kFollows[] = {
    {AnchorTop | AnchorLeft, 0, 0, 0, 0},
    {AnchorTop | AnchorRight, 1, 0, 1, 0},
    {AnchorPaintThrough | AnchorTop | AnchorRight, 1, 0, 1, 0},
    {AnchorTop | AnchorLeft | AnchorRight, 0, 0, 1, 0},
    {AnchorTop | AnchorBottom | AnchorLeft | AnchorRight, 0, 0, 1, 1},
    {AnchorBottom | AnchorRight, 1, 1, 1, 1},
    {AnchorBottom | AnchorLeft, 0, 1, 0, 1},
    {AnchorTop | AnchorBottom | AnchorLeft, 0, 0, 0, 1},
};

constexpr int kFirstId = 1100;
constexpr int kMissingId = 1099;

// Lays its controls out on every size and move, once the layout is made, as the editing dialog does.
class Host : public ui::Dialog {
public:
    using ui::Dialog::Dialog;
    AnchorLayout layout;
    bool ready = false;

    void onSize(unsigned, int, int) {
        if (ready)
            layout.layout(getWindowRect());
    }
    void onMove(int, int) { onSize(0, 0, 0); }
    VELMORA_DECLARE_MESSAGE_MAP()
};

VELMORA_MESSAGE_MAP(Host, ui::Dialog, ui::wmSize<&Host::onSize>(), ui::wmMove<&Host::onMove>())

class AnchorLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::startGui();
        box.style = ui::WS_POPUP | ui::WS_CAPTION | ui::WS_THICKFRAME | ui::WS_VISIBLE;
        box.cx = 300;
        box.cy = 200;
        std::int16_t x = 10;
        for (std::size_t i = 0; i < std::size(kFollows); ++i, x = static_cast<std::int16_t>(x + 30))
            box.items.push_back(
                {ui::ControlClass::Static, ui::WS_VISIBLE, 0, x, 20, 25, 40, kFirstId + static_cast<int>(i), "", 0});
        ASSERT_TRUE(dialog.create());
        settle();
    }

    void makeLayout(int options) {
        for (std::size_t i = 0; i < std::size(kFollows); ++i)
            ASSERT_TRUE(dialog.layout.add(kFirstId + static_cast<int>(i), kFollows[i].flags));
        dialog.layout.init(&dialog, options);
        dialog.ready = true;
    }

    static ui::Rect placeOf(const ui::Window& control, const ui::Window& parent) {
        ui::Rect rect = control.getWindowRect();
        parent.screenToClient(rect);
        return rect;
    }

    ui::Rect placeOf(int id) { return placeOf(*dialog.getDlgItem(id), dialog); }

    ui::DialogTemplate box;
    Host dialog{box};
};

struct Resize {
    std::string name;
    int dx, dy;  // the window's move
    int dw, dh;  // and its change of size
};

const Resize kResizes[] = {
    {"Wider", 0, 0, 40, 0},      {"Taller", 0, 0, 0, 25},     {"Both", 0, 0, 31, 17},
    {"Smaller", 0, 0, -20, -15}, {"MovedOnly", 35, 20, 0, 0}, {"MovedAndWider", -10, 5, 12, 0},
};

void PrintTo(const Resize& resize, std::ostream* out) { *out << resize.name; }

class AnchorLayoutResizeTest : public AnchorLayoutTest, public ::testing::WithParamInterface<Resize> {};

TEST_P(AnchorLayoutResizeTest, ControlsFollowTheirAnchoredEdges) {
    makeLayout(AnchorLayout::kSizeGripOption);
    std::vector<ui::Rect> before;
    for (std::size_t i = 0; i < std::size(kFollows); ++i)
        before.push_back(placeOf(kFirstId + static_cast<int>(i)));
    const ui::Rect gripBefore = placeOf(dialog.layout.sizeGrip(), dialog);

    const Resize& step = GetParam();
    const ui::Rect window = dialog.getWindowRect();
    ASSERT_TRUE(dialog.moveWindow(window.left + step.dx, window.top + step.dy, ui::width(window) + step.dw,
                                  ui::height(window) + step.dh));
    settle();
    ASSERT_EQ(ui::width(dialog.getWindowRect()), ui::width(window) + step.dw);

    for (std::size_t i = 0; i < std::size(kFollows); ++i) {
        const Follow& follow = kFollows[i];
        const ui::Rect& was = before[i];
        const ui::Rect expected{was.left + follow.left * step.dw, was.top + follow.top * step.dh,
                                was.right + follow.right * step.dw, was.bottom + follow.bottom * step.dh};
        EXPECT_EQ(placeOf(kFirstId + static_cast<int>(i)), expected) << "flags " << follow.flags;
    }
    const ui::Rect gripExpected{gripBefore.left + step.dw, gripBefore.top + step.dh, gripBefore.right + step.dw,
                                gripBefore.bottom + step.dh};
    EXPECT_EQ(placeOf(dialog.layout.sizeGrip(), dialog), gripExpected) << "the grip follows the bottom-right corner";
}

INSTANTIATE_TEST_SUITE_P(Steps, AnchorLayoutResizeTest, ::testing::ValuesIn(kResizes),
                         [](const auto& test) { return test.param.name; });

TEST_F(AnchorLayoutTest, TheSizeGripSitsInTheCornerOnTopAndHidesWhileMaximised) {
    makeLayout(AnchorLayout::kSizeGripOption);
    const ui::ScrollBar& grip = dialog.layout.sizeGrip();
    ASSERT_TRUE(grip.exists());
    const ui::Rect client = dialog.getClientRect();
    const int cx = ui::getSystemMetrics(ui::SM_CXVSCROLL);
    const int cy = ui::getSystemMetrics(ui::SM_CYHSCROLL);
    EXPECT_EQ(placeOf(grip, dialog), (ui::Rect{client.right - cx, client.bottom - cy, client.right, client.bottom}));
    EXPECT_EQ(dialog.children().front(), &grip);
    const LayoutEntry* entry = dialog.layout.entryOf(grip);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->flags, AnchorBottom | AnchorRight);

    dialog.showWindow(ui::SW_SHOWMAXIMIZED);
    ASSERT_TRUE(ui::test::runUntil([&] { return dialog.isZoomed(); }));
    settle();
    EXPECT_FALSE(grip.isWindowVisible());
    dialog.showWindow(ui::SW_RESTORE);
    ASSERT_TRUE(ui::test::runUntil([&] { return !dialog.isZoomed(); }));
    settle();
    EXPECT_TRUE(grip.isWindowVisible());
}

TEST_F(AnchorLayoutTest, WithoutTheOptionThereIsNoGrip) {
    makeLayout(0);
    EXPECT_FALSE(dialog.layout.sizeGrip().exists());
    EXPECT_EQ(dialog.layout.entries().size(), std::size(kFollows));
}

TEST_F(AnchorLayoutTest, AnEntryWithoutAWindowIsSkipped) {
    ASSERT_TRUE(dialog.layout.add(kMissingId, AnchorTop | AnchorRight));
    makeLayout(0);
    EXPECT_EQ(dialog.layout.entries().front().window, nullptr);
    const ui::Rect before = placeOf(kFirstId + 1);
    const ui::Rect window = dialog.getWindowRect();
    dialog.moveWindow(window.left, window.top, ui::width(window) + 10, ui::height(window));
    settle();
    EXPECT_EQ(placeOf(kFirstId + 1).left, before.left + 10) << "the entries after it still move";
}

TEST_F(AnchorLayoutTest, TheTableHoldsAtMost256EntriesAndTheGripNeedsRoomInIt) {
    for (int i = 0; i < AnchorLayout::kMaxEntries; ++i)
        ASSERT_TRUE(dialog.layout.add(kFirstId, AnchorTop | AnchorLeft)) << i;
    EXPECT_FALSE(dialog.layout.add(kFirstId, AnchorTop | AnchorLeft));
    dialog.layout.init(&dialog, AnchorLayout::kSizeGripOption);
    EXPECT_TRUE(dialog.layout.sizeGrip().exists());
    EXPECT_EQ(dialog.layout.entryOf(dialog.layout.sizeGrip()), nullptr);
    EXPECT_EQ(dialog.layout.entries().size(), static_cast<std::size_t>(AnchorLayout::kMaxEntries));
    dialog.layout.clear();
    EXPECT_TRUE(dialog.layout.entries().empty());
    EXPECT_TRUE(dialog.layout.add(kFirstId, AnchorTop | AnchorLeft));
}

TEST_F(AnchorLayoutTest, TheBackgroundIsTheButtonFace) {
    EXPECT_EQ(dialog.layout.backgroundColour(), ui::getSysColor(ui::COLOR_BTNFACE));
}

}  // namespace
}  // namespace velmora

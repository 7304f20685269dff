#include "UiTestSupport.h"

#include "dialog/LinkLabel.h"

#include "platform/ui/Application.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Styles.h"
#include "platform/ui/WebAddress.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QToolTip>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using ui::test::settle;
using ui::test::toolkitWindow;
using ui::test::windowPoint;

constexpr int kLink = 1091;
constexpr gdi::ColorRef kLinkColour = gdi::rgb(0, 0, 200);
constexpr gdi::ColorRef kHoverColour = gdi::rgb(200, 0, 0);
constexpr gdi::ColorRef kVisitedColour = gdi::rgb(0, 13, 0);
constexpr char kAddress[] = "https://velmora.example/extract";

QColor toQColor(gdi::ColorRef colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

// Counts its background erases, to see when the label asks for the dialog behind it.
class Host : public ui::Dialog {
public:
    using ui::Dialog::Dialog;
    int erases = 0;
    bool onEraseBkgnd(gdi::DeviceContext*) {
        ++erases;
        return defaultProc() != 0;
    }
    VELMORA_DECLARE_MESSAGE_MAP()
};

VELMORA_MESSAGE_MAP(Host, ui::Dialog, ui::wmEraseBkgnd<&Host::onEraseBkgnd>())

class LinkLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::startGui();
        ui::setWebAddressOpener([this](const std::string& address, int show) {
            opened.emplace_back(address, show);
            return true;
        });
        box.style = ui::WS_POPUP | ui::WS_VISIBLE;
        box.cx = 150;
        box.cy = 60;
        box.items = {{ui::ControlClass::Static, ui::WS_VISIBLE | ui::SS_CENTER | ui::WS_GROUP, 0, 20, 20, 88, 10, kLink,
                      "velmora.example", 0}};
        ASSERT_TRUE(dialog.create());
        ASSERT_TRUE(link.subclassDlgItem(kLink, &dialog));
        link.setUrl(kAddress);
        link.setLinkColour(kLinkColour);
        link.setHoverColour(kHoverColour);
        link.setVisitedColour(kVisitedColour);
        // The toolkit drops a move to where the pointer already is, and the last test left it somewhere.
        for (const ui::Point point : {ui::Point{1, 1}, ui::Point{1, 2}})
            QTest::mouseMove(toolkitWindow(dialog), windowPoint(dialog, point));
        settle();
    }

    void TearDown() override { ui::setWebAddressOpener({}); }

    void moveTo(const ui::Window& window, ui::Point point) {
        QTest::mouseMove(toolkitWindow(dialog), windowPoint(window, point));
        settle();
    }
    void enter() { moveTo(link, {5, 4}); }
    void leave() { moveTo(dialog, {2, 2}); }
    void click() {
        QTest::mouseClick(toolkitWindow(dialog), Qt::LeftButton, {}, windowPoint(link, {6, 4}));
        settle();
    }

    // The label as it is painted now.
    QLabel* painted() {
        ui::test::topLevelWidget(dialog)->grab();
        return qobject_cast<QLabel*>(ui::test::controlWidget(dialog, kLink));
    }

    // Tooltips learn the pointer from the messages the application object sees.
    ui::Application application;
    std::vector<std::pair<std::string, int>> opened;
    ui::DialogTemplate box;
    Host dialog{box};
    LinkLabel link;
};

enum class Act { Enter, Leave, Click };

struct Look {
    std::string name;
    std::vector<Act> acts;
    bool underlined;
    gdi::ColorRef colour;
};

const Look kLooks[] = {
    {"AtRest", {}, false, kLinkColour},
    {"Hovered", {Act::Enter}, true, kHoverColour},
    {"Left", {Act::Enter, Act::Leave}, false, kLinkColour},
    {"VisitedUnderThePointer", {Act::Enter, Act::Click}, true, kVisitedColour},
    {"VisitedAfterLeaving", {Act::Enter, Act::Click, Act::Leave}, false, kVisitedColour},
    {"VisitedWhenBack", {Act::Enter, Act::Click, Act::Leave, Act::Enter}, true, kVisitedColour},
};

void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }

class LinkLabelLookTest : public LinkLabelTest, public ::testing::WithParamInterface<Look> {};

TEST_P(LinkLabelLookTest, UnderlinedOnlyWhileHoveredInItsStateColour) {
    for (const Act act : GetParam().acts) {
        if (act == Act::Enter)
            enter();
        else if (act == Act::Leave)
            leave();
        else
            click();
    }
    QLabel* label = painted();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font().underline(), GetParam().underlined);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), toQColor(GetParam().colour));
    EXPECT_FALSE(label->autoFillBackground()) << "no background behind the text";
}

INSTANTIATE_TEST_SUITE_P(States, LinkLabelLookTest, ::testing::ValuesIn(kLooks),
                         [](const auto& test) { return test.param.name; });

TEST_F(LinkLabelTest, AClickOpensTheOwnersAddressMinimised) {
    click();
    const std::vector<std::pair<std::string, int>> expected{{kAddress, ui::SW_SHOWMINIMIZED}};
    EXPECT_EQ(opened, expected);
}

TEST_F(LinkLabelTest, AFailedOpenStillCountsAsVisited) {
    ui::setWebAddressOpener([](const std::string&, int) { return false; });
    click();
    leave();
    EXPECT_EQ(painted()->palette().color(QPalette::WindowText), toQColor(kVisitedColour));
}

TEST_F(LinkLabelTest, ShowsTheHandCursorOverTheLabelOnly) {
    enter();
    EXPECT_EQ(ui::getCursor(), ui::loadSystemCursor(ui::IDC_HAND));
    leave();
    moveTo(dialog, {3, 3});
    EXPECT_EQ(ui::getCursor(), ui::loadSystemCursor(ui::IDC_ARROW));
}

TEST_F(LinkLabelTest, LeavingRepaintsTheDialogBehindTheText) {
    painted();
    const int before = dialog.erases;
    enter();
    moveTo(link, {8, 4});
    painted();
    EXPECT_EQ(dialog.erases, before) << "entering and moving inside repaint the label alone";
    leave();
    painted();
    EXPECT_GT(dialog.erases, before);
}

TEST_F(LinkLabelTest, ItsOwnTooltipShowsTheTextItWasGivenWhileEnabled) {
    link.enableTip(true);
    link.setTipText("Visit the maker");
    link.enableTip(false);
    link.setTipText("ignored");
    link.setTipBackColour(gdi::rgb(255, 255, 255));
    link.setTipTextColour(gdi::rgb(0, 0, 128));
    enter();
    ASSERT_TRUE(ui::test::runUntil([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Visit the maker"));
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(255, 255, 255));
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipText), QColor(0, 0, 128));
    leave();
    EXPECT_TRUE(ui::test::runUntil([] { return !QToolTip::isVisible(); }));
}

}  // namespace
}  // namespace velmora

#include "UiTestSupport.h"

#include "dialog/HoverButton.h"
#include "dialog/HoverComboBox.h"
#include "dialog/HoverStatic.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/Styles.h"

#include <gtest/gtest.h>

#include <QTest>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

using ui::test::settle;
using ui::test::toolkitWindow;
using ui::test::windowPoint;

constexpr int kButton = 1062;
constexpr int kCombo = 1070;
constexpr int kLabel = 1085;

class Reports : public ViewListener {
public:
    std::vector<int> ids;
    void invoke(std::intptr_t id, std::intptr_t, std::intptr_t) override { ids.push_back(static_cast<int>(id)); }
};

// What happens next: the pointer moves over a control (X the one under test, Y another one) or the
// dialog's background, or the owner arms X, or takes X's listener away or gives it back.
enum class Step { OverX, OverXAgain, OverY, Background, ArmX, DetachX, AttachX };

struct Path {
    std::string name;
    std::vector<Step> steps;
    // The reports, X and Y standing for the controls' ids.
    std::vector<char> reports;
};

const Path kPaths[] = {
    {"OncePerVisit", {Step::OverX, Step::OverXAgain, Step::OverX}, {'X'}},
    {"LeavingAloneDoesNotRearm", {Step::OverX, Step::Background, Step::OverX}, {'X'}},
    {"ArmedAfterLeavingReportsAgain", {Step::OverX, Step::Background, Step::ArmX, Step::OverX}, {'X', 'X'}},
    {"ArmedWhileOverReportsTheNextMove", {Step::OverX, Step::ArmX, Step::OverXAgain}, {'X', 'X'}},
    {"StraightOntoAnotherReportsBoth", {Step::OverX, Step::OverY}, {'X', 'Y'}},
    {"StraightBackIsNotReportedUnlessArmed", {Step::OverX, Step::OverY, Step::OverX}, {'X', 'Y'}},
    {"WithoutListenerStaysArmed", {Step::DetachX, Step::OverX, Step::Background, Step::AttachX, Step::OverX}, {'X'}},
};

void PrintTo(const Path& path, std::ostream* out) { *out << path.name; }

// Each kind of hover control in turn is X; Y is the next one.
const std::array<int, 3> kControls{kButton, kCombo, kLabel};

class HoverControlTest : public ::testing::TestWithParam<std::tuple<std::size_t, Path>> {
protected:
    void SetUp() override {
        ui::test::startGui();
        box.style = ui::WS_POPUP | ui::WS_VISIBLE;
        box.cx = 200;
        box.cy = 60;
        // Side by side, so that the pointer can go from one to the next without the background.
        box.items = {
            {ui::ControlClass::Button, ui::WS_VISIBLE | ui::WS_TABSTOP, 0, 10, 10, 50, 14, kButton, "Tool", 0},
            {ui::ControlClass::ComboBox, ui::WS_VISIBLE | ui::CBS_DROPDOWNLIST, 0, 60, 10, 50, 60, kCombo, "", 0},
            {ui::ControlClass::Static, ui::WS_VISIBLE | ui::SS_RIGHT | ui::SS_NOTIFY, 0, 110, 10, 50, 10, kLabel,
             "Show:", 0},
        };
        ASSERT_TRUE(dialog.create());
        ASSERT_TRUE(button.subclassDlgItem(kButton, &dialog));
        ASSERT_TRUE(combo.subclassDlgItem(kCombo, &dialog));
        ASSERT_TRUE(label.subclassDlgItem(kLabel, &dialog));
        for (HoverReporter* control : reporters())
            control->setListener(&reports);
        // The toolkit drops a move to where the pointer already is, and the last test left it somewhere.
        for (const ui::Point point : {ui::Point{1, 1}, ui::Point{1, 2}})
            QTest::mouseMove(toolkitWindow(dialog), windowPoint(dialog, point));
        settle();
    }

    std::array<HoverReporter*, 3> reporters() { return {&button, &combo, &label}; }
    std::array<ui::Window*, 3> windows() { return {&button, &combo, &label}; }

    void moveOver(const ui::Window& window, int quarter) {
        const ui::Rect client = window.getClientRect();
        QTest::mouseMove(toolkitWindow(dialog), windowPoint(window, {client.right * quarter / 4, client.bottom / 2}));
        settle();
    }

    ui::DialogTemplate box;
    ui::Dialog dialog{box};
    HoverButton button;
    HoverComboBox combo;
    HoverStatic label;
    Reports reports;
};

TEST_P(HoverControlTest, ReportsTheFirstMoveOfAVisitUntilArmed) {
    const auto& [x, path] = GetParam();
    const std::size_t y = (x + 1) % kControls.size();
    for (const Step step : path.steps) {
        switch (step) {
        case Step::OverX: moveOver(*windows()[x], 1); break;
        case Step::OverXAgain: moveOver(*windows()[x], 3); break;
        case Step::OverY: moveOver(*windows()[y], 2); break;
        case Step::Background:
            QTest::mouseMove(toolkitWindow(dialog), windowPoint(dialog, {5, 80}));
            settle();
            break;
        case Step::ArmX: reporters()[x]->arm(); break;
        case Step::DetachX: reporters()[x]->setListener(nullptr); break;
        case Step::AttachX: reporters()[x]->setListener(&reports); break;
        }
    }
    std::vector<int> expected;
    for (const char report : path.reports)
        expected.push_back(kControls[report == 'X' ? x : y]);
    EXPECT_EQ(reports.ids, expected);
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<std::size_t, Path>>& test) {
    static const char* const kinds[] = {"Button", "ComboBox", "Static"};
    return std::string(kinds[std::get<0>(test.param)]) + "_" + std::get<1>(test.param).name;
}

INSTANTIATE_TEST_SUITE_P(Paths, HoverControlTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, kControls.size()),
                                            ::testing::ValuesIn(kPaths)),
                         caseName);

}  // namespace
}  // namespace velmora

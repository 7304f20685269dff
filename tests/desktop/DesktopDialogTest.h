#pragma once

#include "DialogSession.h"
#include "RealInput.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmora::test::desktop {

// A test of the editing dialog on the real display: a run of the dialog on a disc scene of the
// size the test asks for.
class DesktopDialogTest : public DiscDialogTest<> {
protected:
    // Runs the dialog on a width x height disc scene; `during` gets it once a window manager has
    // framed it. True when the run ended with OK.
    bool openDialog(int width, int height, const std::function<void(DialogSession&)>& during);
};

}  // namespace velmora::test::desktop

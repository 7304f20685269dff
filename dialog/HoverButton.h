#pragma once

#include "HoverReporter.h"

#include "platform/ui/Button.h"

namespace velmora {

// A button that reports the pointer's arrival to its listener (see HoverReporter).
class HoverButton : public ui::Button, public HoverReporter {
    VELMORA_DECLARE_MESSAGE_MAP()

private:
    void onMouseMove(unsigned flags, ui::Point point);
};

}  // namespace velmora

#pragma once

#include "HoverReporter.h"

#include "platform/ui/Static.h"

namespace velmora {

// A static text that reports the pointer's arrival to its listener (see HoverReporter).
// NOTE: a static without SS_NOTIFY lets the mouse through to its parent and so never reports.
class HoverStatic : public ui::Static, public HoverReporter {
    VELMORA_DECLARE_MESSAGE_MAP()

private:
    void onMouseMove(unsigned flags, ui::Point point);
};

}  // namespace velmora

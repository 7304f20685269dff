#pragma once

#include "HoverReporter.h"

#include "platform/ui/ComboBox.h"

namespace velmora {

// A drop-down list that reports the pointer's arrival to its listener (see HoverReporter).
class HoverComboBox : public ui::ComboBox, public HoverReporter {
    VELMORA_DECLARE_MESSAGE_MAP()

private:
    void onMouseMove(unsigned flags, ui::Point point);
};

}  // namespace velmora

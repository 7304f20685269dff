#pragma once

#include "platform/ui/Static.h"

namespace velmora {

// A separator: a two-pixel etched band across the middle of its client area, horizontal unless the
// control is taller than it is wide. Shrunk to one pixel high, only its light lower line remains.
class EtchedLine : public ui::Static {
public:
    // Sunken (the default) has the shadow above or left of the light line; raised swaps them.
    void setSunken(bool sunken) { m_sunken = sunken; }

    VELMORA_DECLARE_MESSAGE_MAP()

private:
    void onPaint();

    bool m_sunken = true;
};

}  // namespace velmora

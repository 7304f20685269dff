#include "SystemMetrics.h"

namespace velmora::ui {

gdi::ColorRef getSysColor(int index) {
    switch (index) {
    case COLOR_WINDOW:
    case COLOR_BTNHIGHLIGHT:
    case COLOR_HIGHLIGHTTEXT: return gdi::rgb(255, 255, 255);
    case COLOR_WINDOWFRAME:
    case COLOR_WINDOWTEXT:
    case COLOR_BTNTEXT:
    case COLOR_INFOTEXT: return gdi::rgb(0, 0, 0);
    case COLOR_HIGHLIGHT: return gdi::rgb(0, 120, 215);
    case COLOR_BTNFACE: return gdi::rgb(240, 240, 240);
    case COLOR_BTNSHADOW: return gdi::rgb(160, 160, 160);
    case COLOR_GRAYTEXT: return gdi::rgb(109, 109, 109);
    case COLOR_3DDKSHADOW: return gdi::rgb(105, 105, 105);
    case COLOR_3DLIGHT: return gdi::rgb(227, 227, 227);
    case COLOR_INFOBK: return gdi::rgb(255, 255, 225);
    default: return 0;
    }
}

}  // namespace velmora::ui

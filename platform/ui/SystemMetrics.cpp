#include "SystemMetrics.h"

#include "qt/GuiApplication.h"

namespace velmora::ui {

namespace {

constexpr int kScrollBarThickness = 17;
constexpr int kCaptionHeight = 23;

}  // namespace

int getSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN: return screenGeometry().width();
    case SM_CYSCREEN: return screenGeometry().height();
    case SM_CXFULLSCREEN: return workArea().width();
    case SM_CYFULLSCREEN: return workArea().height() - kCaptionHeight;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return kScrollBarThickness;
    case SM_CYCAPTION: return kCaptionHeight;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    default: return 0;
    }
}

}  // namespace velmora::ui

#include "EtchedLine.h"

#include "platform/gdi/Fill.h"
#include "platform/ui/SystemMetrics.h"

namespace velmora {

VELMORA_MESSAGE_MAP(EtchedLine, ui::Static, ui::wmPaint<&EtchedLine::onPaint>())

void EtchedLine::onPaint() {
    ui::PaintDC paint(*this);
    if (paint.context() == nullptr)
        return;
    ui::Rect band = getClientRect();
    const std::int32_t w = ui::width(band);
    const std::int32_t h = ui::height(band);
    if (h <= w) {
        band.top = h / 2 - 1;
        band.bottom = h / 2 + 1;
    } else {
        band.left = w / 2 - 1;
        band.right = w / 2 + 1;
    }
    const gdi::ColorRef shadow = ui::getSysColor(ui::COLOR_BTNSHADOW);
    const gdi::ColorRef light = ui::getSysColor(ui::COLOR_BTNHIGHLIGHT);
    gdi::draw3dRect(*paint.context(), band, m_sunken ? shadow : light, m_sunken ? light : shadow);
}

}  // namespace velmora

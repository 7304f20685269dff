#include "ScrollBarLink.h"

#include "ScrollBarWidget.h"

#include "platform/ui/Messages.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace velmora::ui {

namespace {

// The largest position the thumb can take.
int maximumPosition(const ScrollInfo& info) {
    const int page = static_cast<int>(info.page);
    return page > 0 ? std::max(info.min, info.max - page + 1) : info.max;
}

}  // namespace

int updateScrollState(ScrollBarState& state, const ScrollInfo& info) {
    ScrollInfo& current = state.info;
    if (info.mask & SIF_RANGE) {
        current.min = info.min;
        current.max = info.max;
    }
    if (info.mask & SIF_PAGE)
        current.page = info.page;
    if (info.mask & SIF_POS)
        current.pos = info.pos;
    const int range = current.max - current.min + 1;
    current.page = std::min<std::uint32_t>(current.page, static_cast<std::uint32_t>(std::max(0, range)));
    current.pos = std::clamp(current.pos, current.min, maximumPosition(current));
    state.visible = current.max > current.min && (current.page == 0 || static_cast<std::int64_t>(current.page) < range);
    return current.pos;
}

void showScrollState(const ScrollBarState& state, ScrollBarWidget& widget) {
    const QSignalBlocker blocker(widget);
    const ScrollInfo& info = state.info;
    widget.setState(info.min, maximumPosition(info), std::max(1, static_cast<int>(info.page)), info.pos);
}

void reportScrollActions(QScrollBar& widget, std::function<ScrollBarState*()> state,
                         std::function<void(unsigned code, int position)> report) {
    QScrollBar* bar = &widget;
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar, state, report](int action) {
        unsigned code = 0;
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
        case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
        case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
        case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
        case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
        case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
        case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
        default: return;
        }
        const int tracked = bar->sliderPosition();
        ScrollBarState* current = state();
        if (current == nullptr)
            return;
        current->info.trackPos = tracked;
        // The bar moves only when the receiver sets a new position.
        {
            const QSignalBlocker blocker(bar);
            bar->setSliderPosition(current->info.pos);
        }
        report(code, code == SB_THUMBTRACK ? tracked : current->info.pos);
    });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [state, report] {
        if (ScrollBarState* current = state()) {
            report(SB_THUMBPOSITION, current->info.trackPos);
            if (state() != nullptr)
                report(SB_ENDSCROLL, 0);
        }
    });
}

}  // namespace velmora::ui

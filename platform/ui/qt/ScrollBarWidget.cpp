#include "ScrollBarWidget.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace velmora::ui {

namespace {

// The style draws the thumb's edge a pixel outside its rectangle.
constexpr int kThumbEdge = 2;

}  // namespace

void ScrollBarWidget::setState(int minimum, int maximum, int pageStep, int position) {
    const QRect before = thumbRect();
    const bool wasEmpty = this->minimum() == this->maximum();
    m_settingState = true;
    setRange(minimum, maximum);
    setPageStep(pageStep);
    setSingleStep(1);
    setValue(position);
    m_settingState = false;
    const QRect after = thumbRect();
    // An empty range draws the bar disabled.
    if (wasEmpty != (this->minimum() == this->maximum())) {
        update();
        return;
    }
    if (after == before)
        return;
    QRegion changed(before.adjusted(-kThumbEdge, -kThumbEdge, kThumbEdge, kThumbEdge));
    changed += after.adjusted(-kThumbEdge, -kThumbEdge, kThumbEdge, kThumbEdge);
    update(changed.intersected(rect()));
}

void ScrollBarWidget::sliderChange(SliderChange change) {
    if (!m_settingState)
        QScrollBar::sliderChange(change);
}

QRect ScrollBarWidget::thumbRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

}  // namespace velmora::ui

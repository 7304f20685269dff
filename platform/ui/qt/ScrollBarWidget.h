#pragma once

// Private to platform/ui: the toolkit widget of a scroll bar whose state the layer sets. Includes Qt.

#include <QScrollBar>

namespace velmora::ui {

// Setting the range, the page and the position repaints only where the thumb was and where it
// goes, once for all three: the rest of the bar does not depend on them. Each setter on its own
// would repaint the whole bar, and the window's area under it with it (the bar is not opaque), on
// every zoom and pan step.

class ScrollBarWidget : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

    void setState(int minimum, int maximum, int pageStep, int position);

protected:
    void sliderChange(SliderChange change) override;

private:
    QRect thumbRect() const;

    bool m_settingState = false;
};

}  // namespace velmora::ui

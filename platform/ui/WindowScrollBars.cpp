#include "Messages.h"
#include "Window.h"
#include "qt/ScrollBarLink.h"
#include "qt/ScrollBarWidget.h"
#include "qt/WindowImpl.h"

namespace velmora::ui {

namespace {

ScrollBarState* barOf(const Window& window, int bar) {
    WindowImpl* impl = liveImpl(window);
    if (impl == nullptr || (bar != SB_HORZ && bar != SB_VERT) || impl->client == impl->frame)
        return nullptr;
    return &impl->bars[bar];
}

// The window's own bars are made on first use, as children of its frame.
ScrollBarWidget& barWidget(WindowImpl& impl, int bar) {
    ScrollBarState& state = impl.bars[bar];
    if (state.widget == nullptr) {
        state.widget = new ScrollBarWidget(bar == SB_HORZ ? Qt::Horizontal : Qt::Vertical, impl.frame);
        state.widget->setFocusPolicy(Qt::NoFocus);
        state.widget->hide();
        QWidget* frame = impl.frame;
        const auto find = [frame, bar]() -> ScrollBarState* {
            Window* window = windowOfWidget(frame);
            WindowImpl* live = window ? liveImpl(*window) : nullptr;
            return live ? &live->bars[bar] : nullptr;
        };
        reportScrollActions(*state.widget, find, [frame, bar](unsigned code, int position) {
            if (Window* window = windowOfWidget(frame))
                window->sendMessage(bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL,
                                    makeWParam(code, static_cast<std::uint32_t>(position)), 0);
        });
    }
    return *state.widget;
}

int applyInfo(Window& window, int bar, const ScrollInfo& info) {
    if (bar == SB_BOTH) {
        applyInfo(window, SB_HORZ, info);
        return applyInfo(window, SB_VERT, info);
    }
    ScrollBarState* state = barOf(window, bar);
    if (state == nullptr)
        return 0;
    WindowImpl& impl = *liveImpl(window);
    const bool wasVisible = state->visible;
    const int position = updateScrollState(*state, info);
    showScrollState(*state, barWidget(impl, bar));
    if (state->visible != wasVisible)
        syncGeometry(impl);
    return position;
}

}  // namespace

int Window::setScrollInfo(int bar, const ScrollInfo& info, bool) { return applyInfo(*this, bar, info); }

bool Window::getScrollInfo(int bar, ScrollInfo& info) const {
    const ScrollBarState* state = barOf(*this, bar);
    if (state == nullptr)
        return false;
    const unsigned mask = info.mask;
    info = state->info;
    info.mask = mask;
    return true;
}

int Window::setScrollPos(int bar, int position, bool redraw) {
    const int previous = getScrollPos(bar);
    ScrollInfo info;
    info.mask = SIF_POS;
    info.pos = position;
    setScrollInfo(bar, info, redraw);
    return previous;
}

int Window::getScrollPos(int bar) const {
    const ScrollBarState* state = barOf(*this, bar);
    return state ? state->info.pos : 0;
}

void Window::showScrollBar(int bar, bool show) {
    if (bar == SB_BOTH) {
        showScrollBar(SB_HORZ, show);
        showScrollBar(SB_VERT, show);
        return;
    }
    ScrollBarState* state = barOf(*this, bar);
    if (state == nullptr || state->visible == show)
        return;
    WindowImpl& impl = *liveImpl(*this);
    barWidget(impl, bar);
    state->visible = show;
    syncGeometry(impl);
}

}  // namespace velmora::ui

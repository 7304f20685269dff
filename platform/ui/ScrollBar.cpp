#include "ScrollBar.h"

#include "ControlMessages.h"
#include "qt/ControlWidgets.h"
#include "qt/ScrollBarLink.h"
#include "qt/ScrollBarWidget.h"

namespace velmora::ui {

// A scroll-bar control keeps its state in the first bar slot of its window.
bool scrollBarProcedure(WindowImpl& impl, unsigned message, WParam wParam, LParam lParam, LResult& result) {
    auto* widget = dynamic_cast<ScrollBarWidget*>(impl.frame.data());
    ScrollBarState& state = impl.bars[SB_HORZ];
    switch (message) {
    case SBM_SETSCROLLINFO: {
        const auto* info = reinterpret_cast<const ScrollInfo*>(lParam);
        result = info ? updateScrollState(state, *info) : state.info.pos;
        if (widget)
            showScrollState(state, *widget);
        return true;
    }
    case SBM_GETSCROLLINFO:
        if (auto* info = reinterpret_cast<ScrollInfo*>(lParam)) {
            const unsigned mask = info->mask;
            *info = state.info;
            info->mask = mask;
        }
        result = 1;
        return true;
    case SBM_SETPOS: {
        result = state.info.pos;
        ScrollInfo info;
        info.mask = SIF_POS;
        info.pos = static_cast<int>(static_cast<std::intptr_t>(wParam));
        updateScrollState(state, info);
        if (widget)
            showScrollState(state, *widget);
        return true;
    }
    case SBM_GETPOS: result = state.info.pos; return true;
    default: return false;
    }
}

bool ScrollBar::create(std::uint32_t style, const Rect& rect, Window* parent, int id) {
    return createControlWindow(*this, ControlClass::ScrollBar, {}, style, 0, rect, parent, id);
}

int ScrollBar::setScrollInfo(const ScrollInfo& info, bool redraw) {
    return static_cast<int>(sendMessage(SBM_SETSCROLLINFO, redraw ? 1 : 0, reinterpret_cast<LParam>(&info)));
}

bool ScrollBar::getScrollInfo(ScrollInfo& info) const {
    return const_cast<ScrollBar*>(this)->sendMessage(SBM_GETSCROLLINFO, 0, reinterpret_cast<LParam>(&info)) != 0;
}

int ScrollBar::setScrollPos(int position, bool redraw) {
    return static_cast<int>(sendMessage(SBM_SETPOS, static_cast<WParam>(position), redraw ? 1 : 0));
}

int ScrollBar::getScrollPos() const { return static_cast<int>(const_cast<ScrollBar*>(this)->sendMessage(SBM_GETPOS)); }

}  // namespace velmora::ui

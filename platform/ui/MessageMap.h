#pragma once

#include "Messages.h"
#include "Types.h"
#include "WindowMessages.h"

#include <cstdint>
#include <span>

namespace velmora::gdi {
class DeviceContext;
struct Brush;
}  // namespace velmora::gdi

namespace velmora::ui {

class Window;
class ControlColors;
struct MessageEntry;

// Calls the member an entry names, unpacking the message parameters for it; false when the
// handler declined and the search goes on.
using MessageThunk = bool (*)(Window& window, unsigned message, WParam wParam, LParam lParam, LResult& result);

// One row of a message map, made by the builders below (wmPaint<&View::onPaint>(), bnClicked<IDOK, &Box::onOk>()).
// The builders are named after the message so that they do not collide with the handlers they name.
// A row matches a range of messages (usually one); a control row (WM_COMMAND, WM_NOTIFY) also
// matches a notification code and a range of control ids.
struct MessageEntry {
    unsigned message = 0;
    unsigned lastMessage = 0;
    unsigned code = 0;
    std::uint32_t firstId = 0;
    std::uint32_t lastId = 0;
    MessageThunk thunk = nullptr;
    bool byControl = false;
};

// A class's table and the table of its base class, searched when this one has no row.
struct MessageMap {
    const MessageMap* base = nullptr;
    std::span<const MessageEntry> entries;
};

namespace detail {

template <typename>
struct MemberOf;
template <typename C, typename R, typename... A>
struct MemberOf<R (C::*)(A...)> {
    using Class = C;
};

template <auto Handler>
using HandlerClass = typename MemberOf<decltype(Handler)>::Class;

template <auto Handler>
HandlerClass<Handler>& target(Window& window) {
    return static_cast<HandlerClass<Handler>&>(window);
}

constexpr MessageEntry entry(unsigned message, MessageThunk thunk) { return {message, message, 0, 0, 0, thunk}; }

constexpr MessageEntry controlEntry(unsigned message, unsigned code, std::uint32_t firstId, std::uint32_t lastId,
                                    MessageThunk thunk) {
    return {message, message, code, firstId, lastId, thunk, true};
}

inline Point point(LParam lParam) { return pointFromLParam(lParam); }
template <typename T>
T* pointer(std::uintptr_t value) {
    return reinterpret_cast<T*>(value);
}

}  // namespace detail

// Any message: LResult handler(WParam, LParam).
template <unsigned Msg, auto Handler>
constexpr MessageEntry wmMessage() {
    return detail::entry(Msg, [](Window& w, unsigned, WParam wp, LParam lp, LResult& result) {
        result = (detail::target<Handler>(w).*Handler)(wp, lp);
        return true;
    });
}

// void onPaint(): the handler paints through a PaintDC (or beginPaint and endPaint).
template <auto Handler>
constexpr MessageEntry wmPaint() {
    return detail::entry(WM_PAINT, [](Window& w, unsigned, WParam, LParam, LResult&) {
        (detail::target<Handler>(w).*Handler)();
        return true;
    });
}

// bool onEraseBkgnd(gdi::DeviceContext* dc): true when the background was erased.
template <auto Handler>
constexpr MessageEntry wmEraseBkgnd() {
    return detail::entry(WM_ERASEBKGND, [](Window& w, unsigned, WParam wp, LParam, LResult& result) {
        result = (detail::target<Handler>(w).*Handler)(detail::pointer<gdi::DeviceContext>(wp)) ? 1 : 0;
        return true;
    });
}

// void onSize(unsigned type, int cx, int cy): the new client size.
template <auto Handler>
constexpr MessageEntry wmSize() {
    return detail::entry(WM_SIZE, [](Window& w, unsigned, WParam wp, LParam lp, LResult&) {
        (detail::target<Handler>(w).*Handler)(static_cast<unsigned>(wp), xFromLParam(lp), yFromLParam(lp));
        return true;
    });
}

// void onMove(int x, int y): the client area's new origin (screen coordinates for a top-level
// window, the parent's client coordinates for a child).
template <auto Handler>
constexpr MessageEntry wmMove() {
    return detail::entry(WM_MOVE, [](Window& w, unsigned, WParam, LParam lp, LResult&) {
        (detail::target<Handler>(w).*Handler)(xFromLParam(lp), yFromLParam(lp));
        return true;
    });
}

// void onGetMinMaxInfo(MinMaxInfo* info)
template <auto Handler>
constexpr MessageEntry wmGetMinMaxInfo() {
    return detail::entry(WM_GETMINMAXINFO, [](Window& w, unsigned, WParam, LParam lp, LResult&) {
        (detail::target<Handler>(w).*Handler)(detail::pointer<MinMaxInfo>(static_cast<std::uintptr_t>(lp)));
        return true;
    });
}

namespace detail {
template <unsigned Msg, auto Handler>
constexpr MessageEntry scrollEntry() {
    return entry(Msg, [](Window& w, unsigned, WParam wp, LParam lp, LResult&) {
        (target<Handler>(w).*Handler)(loWord(wp), hiWord(wp), pointer<Window>(static_cast<std::uintptr_t>(lp)));
        return true;
    });
}

template <unsigned Msg, auto Handler>
constexpr MessageEntry mouseEntry() {
    return entry(Msg, [](Window& w, unsigned, WParam wp, LParam lp, LResult&) {
        (target<Handler>(w).*Handler)(static_cast<unsigned>(wp), point(lp));
        return true;
    });
}

template <unsigned Msg, auto Handler>
constexpr MessageEntry wheelEntry() {
    return entry(Msg, [](Window& w, unsigned, WParam wp, LParam lp, LResult& result) {
        result = (target<Handler>(w).*Handler)(loWord(wp), static_cast<std::int16_t>(hiWord(wp)), point(lp)) ? 1 : 0;
        return true;
    });
}

template <unsigned Msg, auto Handler>
constexpr MessageEntry focusEntry() {
    return entry(Msg, [](Window& w, unsigned, WParam wp, LParam, LResult&) {
        (target<Handler>(w).*Handler)(pointer<Window>(wp));
        return true;
    });
}

template <auto Handler>
constexpr MessageEntry simpleEntry(unsigned message) {
    return entry(message, [](Window& w, unsigned, WParam, LParam, LResult&) {
        (target<Handler>(w).*Handler)();
        return true;
    });
}
}  // namespace detail

// void onHScroll(unsigned code, unsigned position, Window* scrollBar): scrollBar is null for the
// window's own bar and the scroll-bar control otherwise. WM_VSCROLL alike.
template <auto Handler>
constexpr MessageEntry wmHScroll() {
    return detail::scrollEntry<WM_HSCROLL, Handler>();
}
template <auto Handler>
constexpr MessageEntry wmVScroll() {
    return detail::scrollEntry<WM_VSCROLL, Handler>();
}

// void handler(unsigned flags, Point point): MK_* flags and the point in client coordinates.
template <auto Handler>
constexpr MessageEntry wmMouseMove() {
    return detail::mouseEntry<WM_MOUSEMOVE, Handler>();
}
template <auto Handler>
constexpr MessageEntry wmLButtonDown() {
    return detail::mouseEntry<WM_LBUTTONDOWN, Handler>();
}
template <auto Handler>
constexpr MessageEntry wmLButtonUp() {
    return detail::mouseEntry<WM_LBUTTONUP, Handler>();
}
template <auto Handler>
constexpr MessageEntry wmRButtonDown() {
    return detail::mouseEntry<WM_RBUTTONDOWN, Handler>();
}
template <auto Handler>
constexpr MessageEntry wmRButtonUp() {
    return detail::mouseEntry<WM_RBUTTONUP, Handler>();
}

// bool onMouseWheel(unsigned flags, int delta, Point screenPoint): MK_* flags, WHEEL_DELTA a notch
// (forward is positive), the pointer in screen coordinates; true when handled. WM_MOUSEHWHEEL alike
// (to the right is positive).
template <auto Handler>
constexpr MessageEntry wmMouseWheel() {
    return detail::wheelEntry<WM_MOUSEWHEEL, Handler>();
}
template <auto Handler>
constexpr MessageEntry wmMouseHWheel() {
    return detail::wheelEntry<WM_MOUSEHWHEEL, Handler>();
}

// bool onSetCursor(Window* window, unsigned hitTest, unsigned mouseMessage): true when a cursor
// was set and the parent is not to be asked.
template <auto Handler>
constexpr MessageEntry wmSetCursor() {
    return detail::entry(WM_SETCURSOR, [](Window& w, unsigned, WParam wp, LParam lp, LResult& result) {
        const auto bits = static_cast<std::uintptr_t>(lp);
        result = (detail::target<Handler>(w).*Handler)(detail::pointer<Window>(wp), loWord(bits), hiWord(bits)) ? 1 : 0;
        return true;
    });
}

// void onSetFocus(Window* other): the window that lost the focus (may be null).
template <auto Handler>
constexpr MessageEntry wmSetFocus() {
    return detail::focusEntry<WM_SETFOCUS, Handler>();
}

// void onTimer(std::uintptr_t id)
template <auto Handler>
constexpr MessageEntry wmTimer() {
    return detail::entry(WM_TIMER, [](Window& w, unsigned, WParam wp, LParam, LResult&) {
        (detail::target<Handler>(w).*Handler)(wp);
        return true;
    });
}

// void handler()
template <auto Handler>
constexpr MessageEntry wmDestroy() {
    return detail::simpleEntry<Handler>(WM_DESTROY);
}

// Control notifications through WM_COMMAND: void handler().
template <unsigned Code, int Id, auto Handler>
constexpr MessageEntry controlNotify() {
    constexpr auto id = static_cast<std::uint16_t>(Id);
    return detail::controlEntry(WM_COMMAND, Code, id, id, [](Window& w, unsigned, WParam, LParam, LResult&) {
        (detail::target<Handler>(w).*Handler)();
        return true;
    });
}
template <int Id, auto Handler>
constexpr MessageEntry command() {
    return controlNotify<0, Id, Handler>();
}
template <int Id, auto Handler>
constexpr MessageEntry bnClicked() {
    return controlNotify<BN_CLICKED, Id, Handler>();
}
template <int Id, auto Handler>
constexpr MessageEntry cbnSelChange() {
    return controlNotify<CBN_SELCHANGE, Id, Handler>();
}

// A control's own handling of a notification it sent to its parent: void handler(). The parent's
// WM_COMMAND offers the notification here first; a handled notification goes no further.
template <unsigned Code, auto Handler>
constexpr MessageEntry controlReflect() {
    return detail::controlEntry(WM_REFLECT_BASE + WM_COMMAND, Code, 0, 0xFFFF,
                                [](Window& w, unsigned, WParam, LParam, LResult&) {
                                    (detail::target<Handler>(w).*Handler)();
                                    return true;
                                });
}

// WM_NOTIFY for a range of ids: bool handler(unsigned id, NotifyHeader*, LResult* result); false
// lets the search go on to the following rows and the base class's map.
template <int Code, std::uint32_t FirstId, std::uint32_t LastId, auto Handler>
constexpr MessageEntry wmNotifyExRange() {
    return detail::controlEntry(WM_NOTIFY, static_cast<unsigned>(Code), FirstId, LastId,
                                [](Window& w, unsigned, WParam wp, LParam lp, LResult& result) {
                                    return (detail::target<Handler>(w).*Handler)(
                                        static_cast<unsigned>(wp),
                                        detail::pointer<NotifyHeader>(static_cast<std::uintptr_t>(lp)), &result);
                                });
}

// The control's own choice of its colours: const gdi::Brush* handler(ControlColors&, unsigned
// ctlColorType). Offered before the parent's handling; a null result lets the parent choose.
template <auto Handler>
constexpr MessageEntry wmCtlColorReflect() {
    return {WM_REFLECT_BASE + WM_CTLCOLORBTN,
            WM_REFLECT_BASE + WM_CTLCOLORSTATIC,
            0,
            0,
            0,
            [](Window& w, unsigned message, WParam wp, LParam, LResult& result) {
                const gdi::Brush* brush = (detail::target<Handler>(w).*Handler)(
                    *detail::pointer<ControlColors>(wp), message - (WM_REFLECT_BASE + WM_CTLCOLORBTN) + CTLCOLOR_BTN);
                result = reinterpret_cast<LResult>(brush);
                return brush != nullptr;
            }};
}

}  // namespace velmora::ui

// In a class derived from Window: declares the class's message map.
#define VELMORA_DECLARE_MESSAGE_MAP()                          \
public:                                                        \
    static const ::velmora::ui::MessageMap* classMessageMap(); \
    const ::velmora::ui::MessageMap* messageMap() const override { return classMessageMap(); }

// In the class's source file: the rows, in the order they are searched.
#define VELMORA_MESSAGE_MAP(Class, Base, ...)                                         \
    const ::velmora::ui::MessageMap* Class::classMessageMap() {                       \
        static const ::velmora::ui::MessageEntry entries[] = {__VA_ARGS__};           \
        static const ::velmora::ui::MessageMap map{Base::classMessageMap(), entries}; \
        return &map;                                                                  \
    }

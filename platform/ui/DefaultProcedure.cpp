#include "ControlColors.h"
#include "Cursor.h"
#include "Messages.h"
#include "Resources.h"
#include "Styles.h"
#include "SystemMetrics.h"
#include "qt/ControlWidgets.h"
#include "qt/QtConvert.h"
#include "qt/WindowImpl.h"

#include <QIcon>
#include <QPixmap>

#include <algorithm>
#include <cstring>

namespace velmora::ui {

namespace {

const gdi::Brush* backgroundBrush(const WindowImpl& impl) {
    if (impl.kind == WindowKind::Custom)
        return impl.windowClass.background;
    return getSysColorBrush(COLOR_BTNFACE);
}

LResult setCursorByDefault(WindowImpl& impl, WParam wParam, LParam lParam) {
    Window& window = *impl.owner;
    // A parent may choose the cursor for its children; it sets its own only over itself.
    if ((impl.style & WS_CHILD) != 0)
        if (Window* parent = window.getParent(); parent != nullptr && parent->sendMessage(WM_SETCURSOR, wParam, lParam))
            return 1;
    if (reinterpret_cast<Window*>(wParam) != &window)
        return 0;
    const unsigned hit = loWord(static_cast<std::uintptr_t>(lParam));
    const Cursor* classCursor = impl.windowClass.cursor;
    setCursor(hit == HTCLIENT && classCursor != nullptr ? classCursor : loadSystemCursor(IDC_ARROW));
    return 1;
}

}  // namespace

LResult commonProcedure(WindowImpl& impl, unsigned message, WParam wParam, LParam lParam) {
    Window& window = *impl.owner;
    switch (message) {
    case WM_PAINT: {
        PaintStruct paint;
        window.beginPaint(paint);
        window.endPaint(paint);
        return 0;
    }
    case WM_ERASEBKGND: {
        auto* dc = reinterpret_cast<gdi::DeviceContext*>(wParam);
        const gdi::Brush* brush = backgroundBrush(impl);
        if (dc == nullptr || brush == nullptr || brush == nullBrush())
            return 0;
        gdi::fillRect(*dc, window.getClientRect(), *brush);
        return 1;
    }
    case WM_SETCURSOR: return setCursorByDefault(impl, wParam, lParam);
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC: {
        if (auto* colors = reinterpret_cast<ControlColors*>(wParam))
            colors->setTextColor(getSysColor(COLOR_WINDOWTEXT));
        return reinterpret_cast<LResult>(getSysColorBrush(COLOR_BTNFACE));
    }
    case WM_SETTEXT: {
        const auto* text = reinterpret_cast<const char*>(lParam);
        impl.text = text ? text : "";
        applyTextToWidget(impl);
        return 1;
    }
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (buffer == nullptr || wParam == 0)
            return 0;
        const std::size_t length = std::min<std::size_t>(impl.text.size(), wParam - 1);
        std::memcpy(buffer, impl.text.data(), length);
        buffer[length] = '\0';
        return static_cast<LResult>(length);
    }
    case WM_GETTEXTLENGTH: return static_cast<LResult>(impl.text.size());
    case WM_SETFONT:
        impl.font = reinterpret_cast<const Font*>(wParam);
        applyFontToWidget(impl);
        if (lParam != 0)
            window.invalidate();
        return 0;
    case WM_GETFONT: return reinterpret_cast<LResult>(impl.font);
    case WM_SETICON: {
        const std::size_t which = wParam == ICON_BIG ? 1 : 0;
        const Icon* previous = impl.icons[which];
        impl.icons[which] = reinterpret_cast<const Icon*>(lParam);
        if (impl.frame->isWindow() && (which == 1 || impl.icons[1] == nullptr))
            impl.frame->setWindowIcon(
                impl.icons[which] ? QIcon(QPixmap::fromImage(toQImage(impl.icons[which]->image()))) : QIcon());
        return reinterpret_cast<LResult>(previous);
    }
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE)
            window.sendMessage(WM_CLOSE);
        return 0;
    case WM_CLOSE: window.destroyWindow(); return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        if ((impl.style & WS_CHILD) != 0)
            if (Window* parent = window.getParent())
                return parent->sendMessage(message, wParam, lParam);
        return 0;
    default: return 0;
    }
}

}  // namespace velmora::ui

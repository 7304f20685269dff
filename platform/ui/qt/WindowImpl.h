#pragma once

// Private to platform/ui: the toolkit side of a window. Includes Qt.

#include "FrameExtents.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/Window.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class QTimer;

namespace velmora::ui {

class Font;
class Icon;
class ScrollBarWidget;

enum class WindowKind { Custom, Dialog, Button, Static, ComboBox, ScrollBar, SizeGrip, ToolTip };

struct ScrollBarState {
    ScrollInfo info;
    bool visible = false;
    ScrollBarWidget* widget = nullptr;  // child of the frame, for a window's own bar
};

// Data of one kind of window that only that kind's code reads.
struct KindData {
    virtual ~KindData() = default;
};

struct WindowImpl {
    WindowImpl(Window& window, WindowKind windowKind) : owner(&window), kind(windowKind) {}
    ~WindowImpl();

    Window* owner;
    WindowKind kind;
    // The window rectangle, and the client area inside it; the same widget for controls.
    QPointer<QWidget> frame;
    QPointer<QWidget> client;
    // A top-level window's non-client area: its window rectangle is the client area grown by this.
    FrameExtents nonClient;
    Window* parent = nullptr;
    int id = 0;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    WindowClass windowClass;
    std::string text;
    const Font* font = nullptr;
    const Icon* icons[2] = {nullptr, nullptr};

    // Painting through our own device context: into the window's own buffer where it lent one,
    // else into the layer's.
    gdi::Bitmap* lentBitmap = nullptr;
    std::unique_ptr<gdi::Bitmap> paintBitmap;
    // The paint buffer's pixels as the toolkit draws them, where it cannot take them straight.
    QImage screenImage;
    std::unique_ptr<gdi::DeviceContext> paintDC;
    bool erasePending = true;
    // Something was invalidated (or shown) since the last paint.
    bool updatePending = true;
    bool inPaintMessage = false;
    Rect paintRect;

    // What WM_SIZE and WM_MOVE reported last.
    Size reportedSize{-1, -1};
    Point reportedOrigin{INT32_MIN, INT32_MIN};

    ScrollBarState bars[2];
    std::map<std::uintptr_t, QTimer*> timers;
    // Published functions; the frame's properties hold their addresses.
    std::map<std::string, std::unique_ptr<InspectionFunction>> inspectionFunctions;
    bool toolTipsEnabled = false;

    // The message being handled, for defaultProc, and whether its default processing ran.
    unsigned currentMessage = 0;
    WParam currentWParam = 0;
    LParam currentLParam = 0;
    bool defaultRan = false;

    std::unique_ptr<KindData> kindData;

    static WindowImpl* of(const Window& window) { return window.m_impl.get(); }
    static std::unique_ptr<WindowImpl>& slot(Window& window) { return window.m_impl; }
};

// The live toolkit side of a window, or null.
WindowImpl* liveImpl(const Window& window);

// The window a widget belongs to (its frame or its client area); null for any other widget.
Window* windowOfWidget(const QObject* widget);

// Attaches a fresh toolkit side to `window` with the widgets already made, names the widgets and
// registers them. The frame is the widget that carries the id as its object name.
WindowImpl& attachWindow(Window& window, WindowKind kind, QWidget* frame, QWidget* client, Window* parent, int id,
                         std::uint32_t style, std::uint32_t exStyle);

// The widget children of a window are parented to.
QWidget* childHost(Window* parent);

// A top-level window's rectangle on the screen for its client area's, and back.
QRect windowFromClientRect(const WindowImpl& impl, const QRect& client);
QRect clientFromWindowRect(const WindowImpl& impl, const QRect& window);
// Moves and sizes a top-level window to a window rectangle.
void placeTopLevel(WindowImpl& impl, const QRect& window);

// The thickness of the edges drawn outside a window's client area.
int edgeThickness(const WindowImpl& impl);

// The default procedure of each kind; false when the kind has nothing to do with the message.
bool buttonProcedure(WindowImpl& impl, unsigned message, WParam wParam, LParam lParam, LResult& result);
bool staticProcedure(WindowImpl& impl, unsigned message, WParam wParam, LParam lParam, LResult& result);
bool comboBoxProcedure(WindowImpl& impl, unsigned message, WParam wParam, LParam lParam, LResult& result);
bool scrollBarProcedure(WindowImpl& impl, unsigned message, WParam wParam, LParam lParam, LResult& result);
bool toolTipProcedure(WindowImpl& impl, unsigned message, WParam wParam, LParam lParam, LResult& result);
bool dialogProcedure(WindowImpl& impl, unsigned message, WParam wParam, LParam lParam, LResult& result);
LResult commonProcedure(WindowImpl& impl, unsigned message, WParam wParam, LParam lParam);

// Lays the client area and the scroll bars out in the frame, then sends WM_SIZE and WM_MOVE if the
// client size or origin differs from what was reported last.
void syncGeometry(WindowImpl& impl);

// Paints a window (or a control with a WM_PAINT of its own) into its buffer and shows the buffer.
void paintThroughBuffer(WindowImpl& impl, QWidget& target, const QRegion& region);

// Drops everything queued for the window: posted messages, due timers.
void forgetQueuedFor(const Window& window);

}  // namespace velmora::ui

namespace velmora::ui {

// Sends a message and reports whether its default processing ran (an input message whose handler
// did not pass it on is not given to the toolkit's own control).
LResult dispatchMessage(Window& window, unsigned message, WParam wParam, LParam lParam, bool* defaultRan);

// True when the window's own message map (not only the layer's classes) handles the message.
bool hasHandler(const Window& window, unsigned message);

}  // namespace velmora::ui

namespace velmora::ui {

// The toolkit's window flags for a top-level window of this style.
Qt::WindowFlags topLevelFlags(std::uint32_t style);

}  // namespace velmora::ui

#pragma once

#include "Message.h"
#include "MessageMap.h"
#include "Types.h"
#include "WindowMessages.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora::gdi {
class Bitmap;
class DeviceContext;
struct Brush;
}  // namespace velmora::gdi

namespace velmora::ui {

class Cursor;
class Font;
class Icon;
struct WindowImpl;

// The class of a window of our own: what the default procedure does for the cursor and the
// background erase. A null cursor means the arrow; a null background brush erases nothing.
struct WindowClass {
    const Cursor* cursor = nullptr;
    const gdi::Brush* background = nullptr;
};

// What beginPaint hands out: the window-sized context to paint into and the area to repaint.
struct PaintStruct {
    gdi::DeviceContext* dc = nullptr;
    Rect paint;
    bool erase = false;
};

// Where setWindowPos puts a window among its siblings.
enum class ZOrder { Keep, Top, Bottom };

// A value a window publishes for inspection by automation.
using InspectionValue = std::variant<bool, std::int64_t, double, std::string>;
// A computation a window publishes, so that automation can ask the window itself (a conversion,
// say) instead of repeating how it computes.
using InspectionFunction = std::function<std::vector<InspectionValue>(const std::vector<InspectionValue>& arguments)>;

// A window: between create (or being bound to a dialog's control) and destroyWindow. Without a
// window every operation does nothing and returns null, zero or false. Constructing the object
// creates no window and touches no toolkit state, so objects may live in static storage.
class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // --- Creation and destruction

    // A window of our own class. `rect` is the window rectangle in the parent's client coordinates
    // (screen coordinates without a parent). Sends WM_CREATE, then WM_SIZE and WM_MOVE. Styles:
    // WS_CHILD, WS_VISIBLE, WS_DISABLED, WS_BORDER, WS_HSCROLL, WS_VSCROLL; WS_EX_CLIENTEDGE and
    // WS_EX_STATICEDGE draw an edge of 2 and 1 pixels outside the client area.
    bool createEx(std::uint32_t exStyle, const WindowClass& windowClass, std::string_view text, std::uint32_t style,
                  const Rect& rect, Window* parent, int id);
    bool create(const WindowClass& windowClass, std::uint32_t style, const Rect& rect, Window* parent, int id = 0) {
        return createEx(0, windowClass, {}, style, rect, parent, id);
    }
    // Sends WM_DESTROY, destroys the children, then lets go of the window. False without one.
    bool destroyWindow();
    bool exists() const;

    // Takes over a dialog's control with that id: from now on its messages pass this object's
    // message map first, then the control's own procedure. Calls preSubclassWindow first.
    bool subclassDlgItem(int id, Window* parent);

    // --- Messages

    LResult sendMessage(unsigned message, WParam wParam = 0, LParam lParam = 0);
    // Queues the message; the queue runs in order once the current handler has returned.
    bool postMessage(unsigned message, WParam wParam = 0, LParam lParam = 0);

    // The window procedure: this object's message map, then defWindowProc.
    virtual LResult windowProc(unsigned message, WParam wParam, LParam lParam);
    // The default processing of the window's kind (a control's behaviour, a dialog's defaults).
    LResult defWindowProc(unsigned message, WParam wParam, LParam lParam);
    // defWindowProc with the message being handled now; for handlers that pass a message on.
    LResult defaultProc();
    // Called for every message the application pumps to this window or its descendants, from the
    // target up to its top-level window; true stops the message.
    virtual bool preTranslateMessage(Message& message);

    virtual const MessageMap* messageMap() const { return classMessageMap(); }
    static const MessageMap* classMessageMap();

    // --- Relations and identity

    int getDlgCtrlID() const;
    Window* getParent() const;
    Window* getTopLevel() const;
    Window* getDlgItem(int id) const;
    // Direct children in z order, top first.
    std::vector<Window*> children() const;
    std::uint32_t getStyle() const;
    bool modifyStyle(std::uint32_t remove, std::uint32_t add);

    // --- Geometry

    Rect getClientRect() const;
    // The client area as it is with neither of the window's own scroll bars shown.
    Rect getClientRectWithoutScrollBars() const;
    // In screen coordinates.
    Rect getWindowRect() const;
    void clientToScreen(Point& point) const;
    void screenToClient(Point& point) const;
    void clientToScreen(Rect& rect) const;
    void screenToClient(Rect& rect) const;
    // Rectangles in the parent's client coordinates (screen for a top-level window). WM_SIZE and
    // WM_MOVE are sent before these return when the size or place changed.
    bool moveWindow(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, bool repaint = true);
    bool moveWindow(const Rect& rect, bool repaint = true);
    bool setWindowPos(ZOrder order, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                      std::uint32_t flags);
    bool isZoomed() const;

    // --- State

    // Returns whether the window was visible before.
    bool showWindow(int command);
    bool isWindowVisible() const;
    // Returns whether the window was disabled before. Sends no notification.
    bool enableWindow(bool enable = true);
    bool isWindowEnabled() const;
    void setWindowText(std::string_view text);
    std::string getWindowText() const;
    // Returns the window that had the focus.
    Window* setFocus();
    static Window* getFocus();
    void setFont(const Font* font, bool redraw = true);
    const Font* getFont() const;
    void setIcon(const Icon* icon, bool big);

    // --- Painting

    // Marks the whole client area for repainting; `erase` also sends WM_ERASEBKGND first.
    void invalidate(bool erase = true);
    void invalidateRect(const Rect* rect, bool erase = true);
    // Paints now if anything is invalid, without dispatching other messages.
    void updateWindow();
    // Moves what the client area shows inside `area` by dx, dy on the screen, and marks the part of
    // the area nothing moved into for repainting without erasing. An area waiting to be repainted
    // inside it moves too.
    void scrollWindow(std::int32_t dx, std::int32_t dy, const Rect& area);
    bool redrawWindow(const Rect* rect, std::uint32_t flags);
    // The client-sized context (on the lent buffer, where there is one), clipped to the area to
    // repaint; WM_ERASEBKGND comes first if an erase is pending. Outside WM_PAINT there is nothing
    // to repaint and the context draws nothing.
    gdi::DeviceContext* beginPaint(PaintStruct& paint);
    void endPaint(const PaintStruct& paint);
    // A window that keeps a 24-bit buffer of its client area, paints into it and copies it to the
    // paint context, can have the paint context draw on that buffer itself: its copy then finds the
    // pixels already there, and the toolkit takes them straight from it. Used while it covers the
    // client area; null goes back to the layer's buffer. The window keeps it alive until it lends
    // another or null.
    void lendPaintBuffer(gdi::Bitmap* bitmap);

    // --- The window's own scroll bars (SB_HORZ, SB_VERT); WM_HSCROLL and WM_VSCROLL report the user's
    // actions with a null scroll-bar parameter. A bar shows while its range exceeds its page.

    int setScrollInfo(int bar, const ScrollInfo& info, bool redraw = true);
    bool getScrollInfo(int bar, ScrollInfo& info) const;
    int setScrollPos(int bar, int position, bool redraw = true);
    int getScrollPos(int bar) const;
    void showScrollBar(int bar, bool show = true);

    // --- Mouse

    // Until releaseCapture, every mouse message goes to this window. Returns the previous capture.
    Window* setCapture();
    static bool releaseCapture();
    static Window* getCapture();

    // --- Timers: WM_TIMER every `elapse` milliseconds, delivered only when no posted message waits.
    // Starting an id again replaces its period.

    std::uintptr_t setTimer(std::uintptr_t id, std::uint32_t elapse);
    bool killTimer(std::uintptr_t id);

    // --- Inspection: named values and functions automation can read from the window.

    void publish(std::string_view name, const InspectionValue& value);
    void publishFunction(std::string_view name, InspectionFunction function);

protected:
    // Before a subclassDlgItem takes the control over.
    virtual void preSubclassWindow() {}

private:
    friend struct WindowImpl;
    std::unique_ptr<WindowImpl> m_impl;
};

// The paint context of one WM_PAINT, as beginPaint and endPaint bracket it.
class PaintDC {
public:
    explicit PaintDC(Window& window) : m_window(window) { m_window.beginPaint(m_paint); }
    ~PaintDC() { m_window.endPaint(m_paint); }
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;

    gdi::DeviceContext* context() const { return m_paint.dc; }
    const PaintStruct& paint() const { return m_paint; }

private:
    Window& m_window;
    PaintStruct m_paint;
};

}  // namespace velmora::ui

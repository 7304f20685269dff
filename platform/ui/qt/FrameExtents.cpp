#include "FrameExtents.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace velmora::ui {

namespace {

// A manager that supports the request answers within one round trip; this only guards against one
// that announces support and then never sets the property.
constexpr int kAnswerTimeoutMs = 250;

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};

template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The 32-bit values of a window's property, empty when it has none.
std::vector<std::uint32_t> cardinals(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                     xcb_atom_t type) {
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::vector<std::uint32_t>(values, values + count);
}

bool managerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request) {
    if (cardinals(connection, root, internAtom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).empty())
        return false;
    for (std::uint32_t atom : cardinals(connection, root, internAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM))
        if (atom == request)
            return true;
    return false;
}

}  // namespace

FrameExtents requestFrameExtents(QWidget& window) {
    const auto native = static_cast<xcb_window_t>(window.winId());
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Headless, nothing frames a window (the platform's pretended frame is not counted).
    if (x11 == nullptr || x11->connection() == nullptr)
        return {};
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (request == static_cast<xcb_atom_t>(XCB_ATOM_NONE) || !managerSupports(connection, root, request))
        return {};
    const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");

    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = native;
    event.type = request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);

    QElapsedTimer clock;
    clock.start();
    do {
        const std::vector<std::uint32_t> values = cardinals(connection, native, extents, XCB_ATOM_CARDINAL);
        if (values.size() == 4)
            return {static_cast<int>(values[0]), static_cast<int>(values[2]), static_cast<int>(values[1]),
                    static_cast<int>(values[3])};
        QThread::msleep(2);
    } while (clock.elapsed() < kAnswerTimeoutMs);
    return {};
}

}  // namespace velmora::ui

#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace velmora::bench {

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A second client of the X server, beside the dialog's own connection: it sends input as the
// devices would (XTest) and reads back what the server shows, so that a latency ends where the
// user sees the change, after the toolkit's last request has been executed.
class XProbe {
public:
    XProbe();
    ~XProbe();
    XProbe(const XProbe&) = delete;
    XProbe& operator=(const XProbe&) = delete;

    void moveTo(int x, int y);
    void button(int button, bool down);
    // Returns once the server has executed everything sent before.
    void sync();
    std::vector<std::uint8_t> grab(const ScreenRect& rect);

    // Milliseconds from sending the input to the first grab of `rect` that differs from what it
    // showed before; negative when nothing changed within `boundMilliseconds`.
    template <typename Input>
    double latency(const ScreenRect& rect, Input&& input, double boundMilliseconds = 500) {
        const std::vector<std::uint8_t> before = grab(rect);
        const auto start = std::chrono::steady_clock::now();
        input();
        for (;;) {
            const double elapsed =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (grab(rect) != before)
                return elapsed;
            if (elapsed > boundMilliseconds)
                return -1;
        }
    }

private:
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
};

}  // namespace velmora::bench

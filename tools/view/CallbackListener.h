#pragma once

#include "image/ViewListener.h"

#include <functional>
#include <utility>

namespace velmora::viewer {

// A listener that calls a function of its owner's choosing.
class CallbackListener : public ViewListener {
public:
    using Callback = std::function<void(std::intptr_t, std::intptr_t, std::intptr_t)>;
    explicit CallbackListener(Callback callback) : m_callback(std::move(callback)) {}
    void invoke(std::intptr_t a, std::intptr_t b, std::intptr_t c) override { m_callback(a, b, c); }

private:
    Callback m_callback;
};

}  // namespace velmora::viewer

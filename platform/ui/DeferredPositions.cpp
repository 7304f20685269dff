#include "DeferredPositions.h"

#include "qt/WindowImpl.h"

#include <set>

namespace velmora::ui {

DeferredPositions::DeferredPositions(int expectedCount) {
    if (expectedCount > 0)
        m_moves.reserve(static_cast<std::size_t>(expectedCount));
}

bool DeferredPositions::defer(Window& window, ZOrder order, std::int32_t x, std::int32_t y, std::int32_t width,
                              std::int32_t height, std::uint32_t flags) {
    if (m_ended || !window.exists())
        return false;
    m_moves.push_back({&window, order, x, y, width, height, flags});
    return true;
}

bool DeferredPositions::end() {
    if (m_ended)
        return false;
    m_ended = true;
    // The parents draw once, after every window has moved.
    std::set<QWidget*> parents;
    for (const Move& move : m_moves)
        if (WindowImpl* impl = liveImpl(*move.window); impl && impl->frame->parentWidget())
            parents.insert(impl->frame->parentWidget());
    for (QWidget* parent : parents)
        parent->setUpdatesEnabled(false);
    for (const Move& move : m_moves)
        move.window->setWindowPos(move.order, move.x, move.y, move.width, move.height, move.flags);
    for (QWidget* parent : parents)
        parent->setUpdatesEnabled(true);
    return true;
}

}  // namespace velmora::ui

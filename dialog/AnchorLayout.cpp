#include "AnchorLayout.h"

#include "platform/ui/DeferredPositions.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"

namespace velmora {

namespace {

constexpr int kHorizontal = AnchorLeft | AnchorRight;
constexpr int kVertical = AnchorTop | AnchorBottom;

// Moves one axis of an entry, edges `low` and `high`, by the window's change along it; false when
// the entry stays. Only the low edge anchored keeps the entry where it is.
bool follow(int flags, int lowBit, int highBit, int change, double& low, double& high) {
    if ((flags & highBit) == 0)
        return false;
    if ((flags & lowBit) == 0) {
        const double size = high - low;
        low += change;
        high = low + size;
    } else {
        high += change;
    }
    return true;
}

}  // namespace

AnchorLayout::AnchorLayout() : m_backgroundColour(ui::getSysColor(ui::COLOR_BTNFACE)) {}

bool AnchorLayout::add(int id, int flags) {
    if (m_count >= kMaxEntries)
        return false;
    m_entries[static_cast<std::size_t>(m_count++)] = LayoutEntry{id, flags, 0, 0, 0, 0, nullptr};
    return true;
}

const LayoutEntry* AnchorLayout::entryOf(const ui::Window& window) const {
    for (const LayoutEntry& entry : entries())
        if (entry.window == &window)
            return &entry;
    return nullptr;
}

void AnchorLayout::recordPlace(LayoutEntry& entry) const {
    ui::Rect rect = entry.window->getWindowRect();
    m_parent->screenToClient(rect);
    entry.top = rect.top;
    entry.left = rect.left;
    entry.right = rect.right;
    entry.bottom = rect.bottom;
}

void AnchorLayout::init(ui::Window* parent, int options) {
    m_parent = parent;
    m_oldWindowRect = m_newWindowRect = parent->getWindowRect();
    m_clientRect = parent->getClientRect();
    for (LayoutEntry& entry : used()) {
        entry.window = parent->getDlgItem(entry.id);
        if (entry.window != nullptr)
            recordPlace(entry);
    }
    if ((options & kSizeGripOption) == 0)
        return;
    const std::int32_t cx = ui::getSystemMetrics(ui::SM_CXVSCROLL);
    const std::int32_t cy = ui::getSystemMetrics(ui::SM_CYHSCROLL);
    const ui::Rect grip{m_clientRect.right - cx, m_clientRect.bottom - cy, m_clientRect.right, m_clientRect.bottom};
    if (!m_sizeGrip.exists() && !m_sizeGrip.create(ui::WS_CHILD | ui::WS_VISIBLE | ui::SBS_SIZEGRIP, grip, parent, 0))
        return;
    m_sizeGrip.setWindowPos(ui::ZOrder::Top, 0, 0, 0, 0, ui::SWP_NOMOVE | ui::SWP_NOSIZE | ui::SWP_NOACTIVATE);
    registerSizeGrip();
}

void AnchorLayout::registerSizeGrip() {
    if (m_sizeGrip.getParent() != m_parent || entryOf(m_sizeGrip) != nullptr || m_count >= kMaxEntries)
        return;
    LayoutEntry& entry = m_entries[static_cast<std::size_t>(m_count++)];
    entry = LayoutEntry{m_sizeGrip.getDlgCtrlID(), AnchorBottom | AnchorRight, 0, 0, 0, 0, &m_sizeGrip};
    recordPlace(entry);
}

bool AnchorLayout::moveEntry(LayoutEntry& entry) const {
    bool changed = false;
    if ((m_changeMask & kHorizontal) != 0 && m_widthChange != 0)
        changed = follow(entry.flags, AnchorLeft, AnchorRight, m_widthChange, entry.left, entry.right);
    if ((m_changeMask & kVertical) != 0 && m_heightChange != 0)
        changed = follow(entry.flags, AnchorTop, AnchorBottom, m_heightChange, entry.top, entry.bottom) || changed;
    return changed;
}

void AnchorLayout::layout(const ui::Rect& newWindowRect) {
    m_newWindowRect = newWindowRect;
    m_changeMask = (m_newWindowRect.left != m_oldWindowRect.left ? AnchorLeft : 0) |
                   (m_newWindowRect.top != m_oldWindowRect.top ? AnchorTop : 0) |
                   (m_newWindowRect.right != m_oldWindowRect.right ? AnchorRight : 0) |
                   (m_newWindowRect.bottom != m_oldWindowRect.bottom ? AnchorBottom : 0);
    m_widthChange = ui::width(m_newWindowRect) - ui::width(m_oldWindowRect);
    m_heightChange = ui::height(m_newWindowRect) - ui::height(m_oldWindowRect);
    if (m_sizeGrip.exists())
        m_sizeGrip.showWindow(m_parent->isZoomed() ? ui::SW_HIDE : ui::SW_SHOW);

    ui::DeferredPositions batch(m_count);
    for (LayoutEntry& entry : used()) {
        if (entry.window == nullptr || !moveEntry(entry))
            continue;
        // Truncated toward zero, as positions always are.
        batch.defer(*entry.window, ui::ZOrder::Keep, static_cast<std::int32_t>(entry.left),
                    static_cast<std::int32_t>(entry.top), static_cast<std::int32_t>(entry.right - entry.left),
                    static_cast<std::int32_t>(entry.bottom - entry.top), ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    }
    batch.end();
    m_oldWindowRect = m_newWindowRect;
}

}  // namespace velmora

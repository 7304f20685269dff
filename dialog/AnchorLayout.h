#pragma once

#include "LayoutEntry.h"

#include "platform/gdi/Color.h"
#include "platform/ui/ScrollBar.h"

#include <array>
#include <span>

namespace velmora {

// Keeps a parent's controls anchored to its window edges as the window is resized: `add` registers
// the controls, `init` records where they are, and every `layout` moves them by the change of the
// window's size since the previous pass, all in one deferred batch.
class AnchorLayout {
public:
    static constexpr int kMaxEntries = 256;
    // `init` option: a size grip in the parent's bottom-right corner, following that corner.
    static constexpr int kSizeGripOption = 2;

    AnchorLayout();
    AnchorLayout(const AnchorLayout&) = delete;
    AnchorLayout& operator=(const AnchorLayout&) = delete;

    // False, registering nothing, when the table is full.
    bool add(int id, int flags);
    // Empties the table for a new run: the windows of an earlier run are gone.
    void clear() { m_count = 0; }
    void init(ui::Window* parent, int options);
    void layout(const ui::Rect& newWindowRect);

    std::span<const LayoutEntry> entries() const { return {m_entries.data(), static_cast<std::size_t>(m_count)}; }
    // The entry of a registered window, or null.
    const LayoutEntry* entryOf(const ui::Window& window) const;
    // The button-face colour as it was when the layout was made.
    gdi::ColorRef backgroundColour() const { return m_backgroundColour; }
    const ui::ScrollBar& sizeGrip() const { return m_sizeGrip; }

private:
    std::span<LayoutEntry> used() { return {m_entries.data(), static_cast<std::size_t>(m_count)}; }
    void recordPlace(LayoutEntry& entry) const;
    void registerSizeGrip();
    bool moveEntry(LayoutEntry& entry) const;

    ui::Rect m_oldWindowRect;
    ui::Rect m_newWindowRect;
    ui::Rect m_clientRect;
    int m_changeMask = 0;
    int m_widthChange = 0;
    int m_heightChange = 0;
    ui::Window* m_parent = nullptr;
    int m_count = 0;
    std::array<LayoutEntry, kMaxEntries> m_entries{};
    gdi::ColorRef m_backgroundColour;
    ui::ScrollBar m_sizeGrip;
};

}  // namespace velmora

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora {

// Per unit of a copy-on-write undo record (a run of cells, a tile), whether the record being
// written holds it. A unit is held when it carries the current stamp, so that a new record starts
// with none held without a pass over every unit: that pass costs more than a brush dab's copies
// on a large image, and every stroke starts a record.
class RecordedFlags {
public:
    // `count` units, every one held or none.
    void assign(std::size_t count, bool held) {
        m_stamps.assign(count, 0);
        m_stamp = 1;
        if (held)
            holdAll();
    }
    bool empty() const { return m_stamps.empty(); }
    bool holds(std::size_t unit) const { return m_stamps[unit] == m_stamp; }
    void hold(std::size_t unit) { m_stamps[unit] = m_stamp; }
    void holdAll() { std::fill(m_stamps.begin(), m_stamps.end(), m_stamp); }
    // No stamp is 0.
    void forget(std::size_t unit) { m_stamps[unit] = 0; }
    // None held. Once the stamps run out, every unit is cleared and they start again.
    void forgetAll() {
        if (++m_stamp != 0)
            return;
        std::fill(m_stamps.begin(), m_stamps.end(), std::uint8_t{0});
        m_stamp = 1;
    }

private:
    std::vector<std::uint8_t> m_stamps;
    std::uint8_t m_stamp = 1;
};

}  // namespace velmora

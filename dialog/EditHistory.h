#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace velmora {

// Undo and redo over copy-on-write records. A step runs from the start of one action to the start
// of the next, so it also holds what the automaton did after its action: undoing it puts back the
// state from just before the action, and redoing it the state from just before the undo. What
// changes while a step is undone (the automaton goes on running) is recorded apart and thrown
// away by the next undo or redo, or kept as part of the step below when a new action starts there.
//
// The parts are what the records cover; they provide, for their Record type:
//   record(Record*)            the first change of each piece saves it into the record (null: none);
//                              a record seen for the first time also takes the other values then
//   capture(const Record&)     the pieces the record holds as they are now
//   restore(const Record&)     puts back what the record holds
//   merge(Record&, Record&&)   adds the later record's pieces that the first does not hold
//   bytes(const Record&)
template <typename Parts>
class EditHistory {
public:
    using Record = typename Parts::Record;

    EditHistory(Parts& parts, std::size_t byteLimit) : m_parts(parts), m_byteLimit(byteLimit) {}

    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < m_steps.size(); }
    std::size_t stepCount() const { return m_steps.size(); }
    // What the step that redo would bring back holds, before and after; 0 when there is none.
    std::size_t redoStepBytes() const {
        if (!canRedo())
            return 0;
        const Step& step = m_steps[m_done];
        return m_parts.bytes(step.before) + m_parts.bytes(step.after);
    }
    std::size_t bytes() const {
        std::size_t total = m_parts.bytes(m_apart);
        for (const Step& step : m_steps)
            total += bytesOf(step);
        return total;
    }

    // Forgets everything and records nothing until the next action.
    void clear() {
        m_parts.record(nullptr);
        m_steps.clear();
        m_countedBytes = 0;
        m_done = 0;
        m_apart = Record();
        m_recordingApart = false;
    }

    // Called before an action changes anything; the redo steps go.
    void beginAction() {
        m_parts.record(nullptr);
        if (m_recordingApart) {
            if (m_done > 0)
                m_parts.merge(m_steps[m_done - 1].before, std::move(m_apart));
            m_apart = Record();
            m_recordingApart = false;
        }
        // NOTE: the step that ends here is counted now, once; nothing on this path may cost more
        // than its records' count, since it runs at the press of every stroke.
        if (m_done > 0)
            recount(m_steps[m_done - 1]);
        while (m_steps.size() > m_done) {
            m_countedBytes -= m_steps.back().bytes;
            m_steps.pop_back();
        }
        trim();
        m_steps.emplace_back();
        ++m_done;
        m_parts.record(&m_steps.back().before);
    }

    bool undo() {
        if (!canUndo())
            return false;
        m_parts.record(nullptr);
        if (m_recordingApart)
            m_parts.restore(m_apart);
        Step& step = m_steps[m_done - 1];
        step.after = m_parts.capture(step.before);
        recount(step);
        m_parts.restore(step.before);
        --m_done;
        recordApart();
        return true;
    }

    bool redo() {
        if (!canRedo())
            return false;
        m_parts.record(nullptr);
        if (m_recordingApart)
            m_parts.restore(m_apart);
        Step& step = m_steps[m_done];
        m_parts.restore(step.after);
        ++m_done;
        if (canRedo()) {
            recordApart();
        } else {
            m_apart = Record();
            m_recordingApart = false;
            step.after = Record();
            recount(step);
            m_parts.record(&step.before);
        }
        return true;
    }

private:
    struct Step {
        Record before;
        Record after;
        // As last counted: when the step ended, was undone or came back as the last one.
        std::size_t bytes = 0;
    };

    std::size_t bytesOf(const Step& step) const { return m_parts.bytes(step.before) + m_parts.bytes(step.after); }
    void recount(Step& step) {
        m_countedBytes -= step.bytes;
        step.bytes = bytesOf(step);
        m_countedBytes += step.bytes;
    }

    void recordApart() {
        m_apart = Record();
        m_recordingApart = true;
        m_parts.record(&m_apart);
    }

    // The oldest steps go while the history holds more than its limit; the last one stays.
    void trim() {
        while (m_steps.size() > 1 && m_countedBytes > m_byteLimit) {
            m_countedBytes -= m_steps.front().bytes;
            m_steps.pop_front();
            --m_done;
        }
    }

    Parts& m_parts;
    std::size_t m_byteLimit;
    std::deque<Step> m_steps;
    // The sum of the steps' bytes as last counted: a press never walks every step.
    std::size_t m_countedBytes = 0;
    std::size_t m_done = 0;
    Record m_apart;
    bool m_recordingApart = false;
};

}  // namespace velmora

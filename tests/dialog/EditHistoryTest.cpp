// The history's byte limit over a document of numbered cells whose records count one byte a saved
// cell: the oldest steps go while the steps hold more than the limit, as counted when each ended,
// was undone or came back.
#include "dialog/EditHistory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <vector>

namespace velmora {
namespace {

struct CellRecord {
    std::map<std::size_t, int> saved;
};

struct CellParts {
    using Record = CellRecord;

    void set(std::size_t cell, int value) {
        if (recording != nullptr)
            recording->saved.try_emplace(cell, cells[cell]);
        cells[cell] = value;
    }

    void record(CellRecord* record) { recording = record; }
    CellRecord capture(const CellRecord& record) const {
        CellRecord now;
        for (const auto& [cell, value] : record.saved)
            now.saved[cell] = cells[cell];
        return now;
    }
    void restore(const CellRecord& record) {
        for (const auto& [cell, value] : record.saved)
            cells[cell] = value;
    }
    static void merge(CellRecord& into, CellRecord&& later) {
        for (const auto& [cell, value] : later.saved)
            into.saved.try_emplace(cell, value);
    }
    static std::size_t bytes(const CellRecord& record) { return record.saved.size(); }

    std::vector<int> cells = std::vector<int>(16, 0);
    CellRecord* recording = nullptr;
};

constexpr std::size_t kCellsPerAction = 4;

// Action `number` sets four cells of its own to its number.
void act(EditHistory<CellParts>& history, CellParts& parts, int number) {
    history.beginAction();
    for (std::size_t i = 0; i < kCellsPerAction; ++i)
        parts.set((static_cast<std::size_t>(number) * kCellsPerAction + i) % parts.cells.size(), number);
}

std::size_t undoAll(EditHistory<CellParts>& history) {
    std::size_t undone = 0;
    while (history.undo())
        ++undone;
    return undone;
}

TEST(EditHistory, DropsTheOldestStepsWhileTheStepsHoldMoreThanTheLimit) {
    CellParts parts;
    EditHistory<CellParts> history(parts, 2 * kCellsPerAction + 2);
    for (int number = 1; number <= 6; ++number)
        act(history, parts, number);
    // Two ended steps of 4 bytes and the last one fit; a third ended one would not.
    EXPECT_EQ(history.stepCount(), 3u);
    EXPECT_EQ(undoAll(history), 3u);
    const std::vector<int> afterThree = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};
    EXPECT_EQ(parts.cells, afterThree);
}

// Undone steps count what they hold before and after; the ones a new action drops leave the
// count with them, so that the steps below stay.
TEST(EditHistory, StepsDroppedForANewActionLeaveTheCount) {
    CellParts parts;
    // Three ended steps fit.
    EditHistory<CellParts> history(parts, 3 * kCellsPerAction);
    for (int number = 1; number <= 4; ++number)
        act(history, parts, number);
    ASSERT_TRUE(history.undo());
    ASSERT_TRUE(history.undo());
    act(history, parts, 5);
    EXPECT_EQ(history.stepCount(), 3u);
    EXPECT_EQ(undoAll(history), 3u);
    EXPECT_EQ(parts.cells, std::vector<int>(16, 0));
}

}  // namespace
}  // namespace velmora

#pragma once

#include <array>
#include <string>
#include <vector>

#include "shortcuts/shortcut_table.h"

namespace cenke::shortcuts {

enum class ClashKind {
    SameCombinationOneRuns,  // same group, same combination: only the group's first slot runs
    SameKeyOneRuns,          // same group, same key, other modifiers: only the first slot works
    RunTogether,             // two groups, same combination: both keys run, in group order
};

struct ShortcutClash {
    int otherSlot;
    ClashKind kind;
    int runningSlot;  // the slot that runs alone (the first two kinds), else 0
};

struct SlotClashes {
    std::vector<ShortcutClash> clashes;
    std::string tooltip;  // one line per clash; empty when the slot clashes with none
};

// For each slot (index = slot - 1), the other slots whose shortcut meets its own in the
// dispatcher, and a tooltip that names them and says what a press will do. Only informs:
// any combination may still be given to any slot. Slots without a key ("无", empty) clash
// with none.
std::array<SlotClashes, kSlotCount> shortcutClashes(const ShortcutTable& table);

}  // namespace cenke::shortcuts

/*
 * Decides which slots a key press runs. For each group in turn, the first slot with the pressed
 * code is picked by decidingSlot, and it runs only if its modifiers match as well.
 */
#include "shortcuts/shortcut_dispatch.h"

#include <algorithm>

namespace cenke::shortcuts {

DispatchGroup dispatchGroupOf(int slot) {
    for (const DispatchGroupSlots& g : kDispatchGroups) {
        if (std::ranges::find(g.slotOrder, slot) != g.slotOrder.end()) return g.group;
    }
    // Reached only for a number that is not in the slot table, as each listed slot belongs to a
    // group.
    return DispatchGroup::Functions;
}

int decidingSlot(const ShortcutTable& table, DispatchGroup group, int keyCode) {
    for (const DispatchGroupSlots& g : kDispatchGroups) {
        if (g.group != group) continue;
        for (int slot : g.slotOrder) {
            if (table.keyCodes[static_cast<std::size_t>(slot - 1)] == keyCode) return slot;
        }
    }
    return 0;
}

std::vector<const ShortcutSlotInfo*> dispatchShortcut(const ShortcutTable& table, int keyCode,
                                                      int modifiers) {
    std::vector<const ShortcutSlotInfo*> runs;
    // Code 0 stands for a key that has no code; it must not run the slots whose text is empty.
    if (keyCode <= 0) return runs;
    for (const DispatchGroupSlots& g : kDispatchGroups) {
        const int slot = decidingSlot(table, g.group, keyCode);
        // The mask is compared after the choice: if the first slot on A needs Ctrl, plain A runs
        // nothing in that group.
        if (slot != 0 && table.modifiers[static_cast<std::size_t>(slot - 1)] == modifiers) {
            runs.push_back(&slotInfo(slot));
        }
    }
    return runs;
}

}  // namespace cenke::shortcuts

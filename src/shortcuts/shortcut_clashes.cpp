/*
 * Predicts, for each slot, which other slots compete with it or run beside it when its key is
 * pressed. Each pair sharing a key code is judged by asking the dispatcher's own decidingSlot who
 * wins, so the warnings follow the same rule as the key presses. Pairs are visited from both
 * sides, and each slot collects its own clashes and tooltip lines.
 */
#include "shortcuts/shortcut_clashes.h"

#include "shortcuts/shortcut_dispatch.h"

namespace cenke::shortcuts {
namespace {

// The code alone is not enough: keyCodeOfName gives 206 for "无", which would make unbound slots
// appear to share a key.
bool bindsAKey(const ShortcutTable& table, std::size_t i) {
    return table.keyCodes[i] > 0 && table.texts[i] != kNoShortcut;
}

std::string nameOf(int slot) {
    return std::string(slotInfo(slot).rowCaption);
}

std::string tooltipLine(int otherSlot, const ShortcutClash& clash, int slot) {
    const std::string other = nameOf(otherSlot);
    switch (clash.kind) {
        case ClashKind::SameCombinationOneRuns:
            return "与" + other + "的快捷键相同：只有" + nameOf(clash.runningSlot) + "有效";
        case ClashKind::SameKeyOneRuns:
            return "与" + other + "用同一按键：只有" + nameOf(clash.runningSlot) + "有效";
        case ClashKind::RunTogether: {
            // Groups compare in their declared order, which is the order they run in. The two
            // groups differ for this kind, so one slot is clearly first.
            const bool selfFirst = dispatchGroupOf(slot) < dispatchGroupOf(otherSlot);
            const int first = selfFirst ? slot : otherSlot;
            const int second = selfFirst ? otherSlot : slot;
            return "与" + other + "的快捷键相同：" + nameOf(first) + "与" + nameOf(second) +
                   "同时执行";
        }
    }
    return {};
}

}  // namespace

std::array<SlotClashes, kSlotCount> shortcutClashes(const ShortcutTable& table) {
    std::array<SlotClashes, kSlotCount> result;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const std::size_t i = static_cast<std::size_t>(slot - 1);
        if (!bindsAKey(table, i)) continue;
        const int code = table.keyCodes[i];
        const DispatchGroup group = dispatchGroupOf(slot);
        const int decider = decidingSlot(table, group, code);
        SlotClashes& own = result[i];
        for (int other = 1; other <= kSlotCount; ++other) {
            const std::size_t j = static_cast<std::size_t>(other - 1);
            if (other == slot || !bindsAKey(table, j) || table.keyCodes[j] != code) continue;
            const bool sameMask = table.modifiers[j] == table.modifiers[i];
            ShortcutClash clash{other, ClashKind::RunTogether, 0};
            // Take slots a, b and c of one group on one key, with a first: a lists b and c, while
            // b and c each list only a.
            if (dispatchGroupOf(other) == group) {
                // Two slots that both lose to a third each report the third, not each other.
                if (slot != decider && other != decider) continue;
                clash.kind =
                    sameMask ? ClashKind::SameCombinationOneRuns : ClashKind::SameKeyOneRuns;
                clash.runningSlot = decider;
            } else {
                // Only slots that decide their groups run, so only they run together.
                const int otherDecider = decidingSlot(table, dispatchGroupOf(other), code);
                // Different masks in two groups are no clash, since one press matches only one of
                // them. A slot that loses its own group stays silent here, even with an equal
                // combination.
                if (!sameMask || slot != decider || other != otherDecider) continue;
            }
            if (!own.tooltip.empty()) own.tooltip += '\n';
            own.tooltip += tooltipLine(other, clash, slot);
            own.clashes.push_back(clash);
        }
    }
    return result;
}

}  // namespace cenke::shortcuts

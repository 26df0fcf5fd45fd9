#pragma once

#include <array>
#include <span>
#include <vector>

#include "shortcuts/shortcut_table.h"

namespace cenke::shortcuts {

// The four groups a key press is compared with, in the order they run.
enum class DispatchGroup { Digits, Point, Operators, Functions };

// The group of a slot follows from what its key does: the digits, the point, the operators with
// equals, and the rest (the help button among them).
constexpr DispatchGroup dispatchGroupOfSlot(const ShortcutSlotInfo& slot) {
    if (slot.action != SlotAction::CalculatorKey) return DispatchGroup::Functions;
    const KeyInfo* key = findKey(slot.key);
    if (key == nullptr) return DispatchGroup::Functions;
    switch (key->family) {
        case KeyFamily::Number:
            return key->text == "." ? DispatchGroup::Point : DispatchGroup::Digits;
        case KeyFamily::Operator:
        case KeyFamily::Equals:
            return DispatchGroup::Operators;
        default:
            return DispatchGroup::Functions;
    }
}

constexpr std::size_t slotCountIn(DispatchGroup group) {
    std::size_t count = 0;
    for (const ShortcutSlotInfo& s : kShortcutSlots) {
        if (dispatchGroupOfSlot(s) == group) ++count;
    }
    return count;
}

// A group's slots in slot order, the order they are examined in.
template <DispatchGroup group>
constexpr std::array<int, slotCountIn(group)> slotsIn() {
    std::array<int, slotCountIn(group)> slots{};
    std::size_t next = 0;
    for (const ShortcutSlotInfo& s : kShortcutSlots) {
        if (dispatchGroupOfSlot(s) == group) slots[next++] = s.slot;
    }
    return slots;
}

struct DispatchGroupSlots {
    DispatchGroup group;
    std::span<const int> slotOrder;  // in the order they are examined
};

inline constexpr auto kDigitSlots = slotsIn<DispatchGroup::Digits>();
inline constexpr auto kPointSlots = slotsIn<DispatchGroup::Point>();
inline constexpr auto kOperatorSlots = slotsIn<DispatchGroup::Operators>();
inline constexpr auto kFunctionSlots = slotsIn<DispatchGroup::Functions>();

inline constexpr std::array<DispatchGroupSlots, 4> kDispatchGroups{{
    {DispatchGroup::Digits, kDigitSlots},
    {DispatchGroup::Point, kPointSlots},
    {DispatchGroup::Operators, kOperatorSlots},
    {DispatchGroup::Functions, kFunctionSlots},
}};

// The group a slot belongs to.
DispatchGroup dispatchGroupOf(int slot);

// In each group, the first slot whose key code is `keyCode` decides the group, or 0 when none
// has it. The decider runs only when its mask is `modifiers` too.
int decidingSlot(const ShortcutTable& table, DispatchGroup group, int keyCode);

// The slots a key press runs, in the order to run them: at most one per group, the groups in
// dispatch order. A combination bound in two groups runs both keys; within one group the first
// slot with the pressed key code decides, so a later slot on the same key never runs.
// Key code 0 (a key without a code) runs nothing.
std::vector<const ShortcutSlotInfo*> dispatchShortcut(const ShortcutTable& table, int keyCode,
                                                      int modifiers);

}  // namespace cenke::shortcuts

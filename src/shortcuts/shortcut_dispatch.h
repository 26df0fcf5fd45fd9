#pragma once

#include <array>
#include <span>
#include <vector>

#include "shortcuts/shortcut_table.h"

namespace cenke::shortcuts {

// The four groups a key press is compared with, in the order they run.
enum class DispatchGroup { Digits, Point, Operators, Functions };

struct DispatchGroupSlots {
    DispatchGroup group;
    std::span<const int> slotOrder;  // in the order they are examined
};

inline constexpr std::array<int, 10> kDigitSlots{22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
inline constexpr std::array<int, 1> kPointSlots{32};
inline constexpr std::array<int, 5> kOperatorSlots{17, 18, 19, 20, 21};
inline constexpr std::array<int, 16> kFunctionSlots{1, 2,  3,  4,  5,  6,  7,  8,
                                                    9, 10, 11, 12, 13, 14, 15, 16};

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

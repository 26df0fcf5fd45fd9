#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "shortcuts/shortcut_slots.h"

namespace cenke::shortcuts {

// The shortcuts of the 32 slots (index = slot - 1). The texts are what the user sees and what
// is saved; the key codes and masks are derived from them, and only parseShortcutTexts and
// applyDefaultShortcuts change them, so an edited text takes effect at the next parse.
struct ShortcutTable {
    std::array<std::string, kSlotCount> texts{};
    std::array<std::int32_t, kSlotCount> keyCodes{};
    std::array<int, kSlotCount> modifiers{};

    bool operator==(const ShortcutTable&) const = default;
};

// The full-width plus that joins the parts of a combination ("＋"; the ASCII "+" is a key name).
inline constexpr std::string_view kJoiner = "＋";

// The text of a cleared shortcut: it names no key and matches no key press.
inline constexpr std::string_view kNoShortcut = "无";

struct ParsedShortcut {
    std::int32_t keyCode;
    int modifiers;
};

// Key code and mask of one shortcut text in its stored form. A prefix other than the seven
// known ones keeps `previousModifiers`.
ParsedShortcut parseShortcutText(std::string_view text, int previousModifiers);

// Parses the texts of slots first to last (1 <= first <= last <= 32) into their codes and masks.
void parseShortcutTexts(ShortcutTable& table, int first, int last);

// Sets all 32 texts to their defaults and derives codes and masks from them. Sound and focus
// are left to the caller.
void applyDefaultShortcuts(ShortcutTable& table);

// The prefix of a mask in stored form ("Ctrl＋Shift＋") or display form ("Ctrl ＋ Shift ＋ ").
std::string storedPrefix(int modifiers);
std::string displayPrefix(int modifiers);

// The stored form of a display-form text: the spaces beside each "＋" removed; spaces inside a
// key name ("Page Up") stay.
std::string storedFormOf(std::string_view displayText);

}  // namespace cenke::shortcuts

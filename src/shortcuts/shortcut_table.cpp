/*
 * Translates between shortcut texts and their key codes and modifier masks. Parsing recognises a
 * prefix by generating the stored prefix of each mask and comparing, so reading and writing both
 * follow the order in kModifierNames.
 */
#include "shortcuts/shortcut_table.h"

#include "shortcuts/key_names.h"

namespace cenke::shortcuts {
namespace {

// The modifiers in the order they are written.
constexpr std::array<std::pair<int, std::string_view>, 3> kModifierNames{{
    {kCtrl, "Ctrl"},
    {kShift, "Shift"},
    {kAlt, "Alt"},
}};

std::string prefix(int modifiers, std::string_view separator) {
    std::string text;
    for (const auto& [bit, name] : kModifierNames) {
        if ((modifiers & bit) == 0) continue;
        text += name;
        text += separator;
    }
    return text;
}

// The mask of a stored prefix, or -1 when the text is none of the seven prefixes.
int maskOfPrefix(std::string_view p) {
    // Covers every combination only as long as the three modifier bits are 1, 2 and 4.
    for (int mask = 1; mask <= 7; ++mask) {
        if (p == storedPrefix(mask)) return mask;
    }
    return -1;
}

}  // namespace

std::string storedPrefix(int modifiers) {
    return prefix(modifiers, kJoiner);
}

std::string displayPrefix(int modifiers) {
    return prefix(modifiers, std::string(" ") + std::string(kJoiner) + " ");
}

ParsedShortcut parseShortcutText(std::string_view text, int previousModifiers) {
    // Splits at the last joiner: "Ctrl＋Shift＋A" gives the prefix "Ctrl＋Shift＋" and the key name
    // "A".
    const std::size_t joiner = text.rfind(kJoiner);
    if (joiner == std::string_view::npos) return {keyCodeOfName(text), kNoModifier};
    const std::size_t split = joiner + kJoiner.size();
    const int mask = maskOfPrefix(text.substr(0, split));
    // "Shift＋Ctrl＋A" is in the wrong order and matches no prefix: its key is still read, but the
    // mask stays as it was.
    return {keyCodeOfName(text.substr(split)), mask >= 0 ? mask : previousModifiers};
}

void parseShortcutTexts(ShortcutTable& table, int first, int last) {
    for (int slot = first; slot <= last; ++slot) {
        const std::size_t i = static_cast<std::size_t>(slot - 1);
        // The slot's present mask is the fallback, so it is read before being overwritten below.
        const ParsedShortcut parsed = parseShortcutText(table.texts[i], table.modifiers[i]);
        table.keyCodes[i] = parsed.keyCode;
        table.modifiers[i] = parsed.modifiers;
    }
}

void applyDefaultShortcuts(ShortcutTable& table) {
    for (const ShortcutSlotInfo& s : kShortcutSlots) {
        table.texts[static_cast<std::size_t>(s.slot - 1)] = std::string(s.defaultText);
    }
    parseShortcutTexts(table, 1, kSlotCount);
}

std::string storedFormOf(std::string_view displayText) {
    std::string text(displayText);
    std::size_t at = 0;
    while ((at = text.find(kJoiner, at)) != std::string::npos) {
        std::size_t begin = at;
        while (begin > 0 && text[begin - 1] == ' ') --begin;
        std::size_t end = at + kJoiner.size();
        std::size_t after = end;
        while (after < text.size() && text[after] == ' ') ++after;
        // The spaces after the joiner go first; erasing those before it would shift `end` and
        // `after`.
        text.erase(end, after - end);
        text.erase(begin, at - begin);
        at = begin + kJoiner.size();
    }
    return text;
}

}  // namespace cenke::shortcuts

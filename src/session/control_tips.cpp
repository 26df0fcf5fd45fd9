/*
 * Builds tooltip texts from a spoken name and the key combination that goes with it, in full-width
 * brackets.
 */
#include "session/control_tips.h"

#include "engine/key_table.h"
#include "shortcuts/shortcut_slots.h"

namespace cenke {

std::string shortcutTip(const shortcuts::ShortcutTable& applied, int slot) {
    // Slots count from 1 and the texts from 0, so slot 1 reads texts[0]; a slot out of range gives
    // an empty tip.
    if (slot < 1 || slot > shortcuts::kSlotCount) return {};
    const shortcuts::ShortcutSlotInfo& info = shortcuts::slotInfo(slot);
    const KeyInfo* key = findKey(info.key);
    // A slot whose key is not in the key table is named 帮助.
    std::string tip(key != nullptr ? key->spokenName : std::string_view("帮助"));
    const std::string& text = applied.texts[static_cast<std::size_t>(slot - 1)];
    if (text.empty() || text == shortcuts::kNoShortcut) return tip + "（无快捷键）";
    return tip + "（快捷键 " + text + "）";
}

std::string deskControlTip(const DeskControl& control) {
    std::string tip = std::string(control.spokenName) + "：" + std::string(control.help);
    if (!control.shortcut.empty()) tip += "（快捷键 " + std::string(control.shortcut) + "）";
    return tip;
}

}  // namespace cenke

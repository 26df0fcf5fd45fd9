/*
 * Checks the tip text of a shortcut slot, which joins a name with the shortcut the table holds at
 * that moment. One test edits the table between calls to show that the tip follows it; the other
 * goes through the slot list with the defaults applied.
 */
#include <gtest/gtest.h>

#include "session/control_tips.h"
#include "engine/key_table.h"
#include "shortcuts/shortcut_slots.h"

namespace cenke {
namespace {

TEST(ControlTips, NameTheKeyAndTheCombinationBoundNow) {
    shortcuts::ShortcutTable table;
    shortcuts::applyDefaultShortcuts(table);
    EXPECT_EQ(shortcutTip(table, 19), "乘（快捷键 *）");
    EXPECT_EQ(shortcutTip(table, 2), "清除（快捷键 Ctrl＋C）");
    EXPECT_EQ(shortcutTip(table, 16), "帮助（快捷键 F1）");
    EXPECT_EQ(shortcutTip(table, 10), "分子 1–9（快捷键 Ctrl＋Z）");
    // Slots count from 1 and texts from 0, so slot 19 is at index 18.
    table.texts[18] = "Ctrl＋Shift＋M";
    EXPECT_EQ(shortcutTip(table, 19), "乘（快捷键 Ctrl＋Shift＋M）");
    table.texts[18] = std::string(shortcuts::kNoShortcut);
    EXPECT_EQ(shortcutTip(table, 19), "乘（无快捷键）");
    table.texts[18].clear();
    EXPECT_EQ(shortcutTip(table, 19), "乘（无快捷键）");
    EXPECT_EQ(shortcutTip(table, 0), "");
    EXPECT_EQ(shortcutTip(table, 33), "");
}

TEST(ControlTips, EverySlotHasANamedTip) {
    shortcuts::ShortcutTable table;
    shortcuts::applyDefaultShortcuts(table);
    for (const shortcuts::ShortcutSlotInfo& slot : shortcuts::kShortcutSlots) {
        const std::string tip = shortcutTip(table, slot.slot);
        EXPECT_NE(tip.find(std::string(slot.defaultText)), std::string::npos) << slot.slot;
        EXPECT_NE(tip.find("快捷键"), std::string::npos) << slot.slot;
        // The name is checked just for slots whose key findKey knows.
        if (const KeyInfo* key = findKey(slot.key)) {
            EXPECT_EQ(tip.rfind(std::string(key->spokenName), 0), 0u) << slot.slot;
        }
    }
}

}  // namespace
}  // namespace cenke

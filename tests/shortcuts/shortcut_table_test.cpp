/*
 * Checks how the stored text of a shortcut becomes a key code and a modifier mask, first for
 * single texts and then for a range of slots in a table. The default table is compared with a
 * fixed list of codes and must come through a second parse of its own texts unchanged. The last
 * tests cover the slot list and the conversion from the spaced display form to the stored form the
 * parser reads. Slots count from 1 and the table's arrays from 0, so slot n lies at index n - 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "shortcuts/shortcut_table.h"

namespace cenke::shortcuts {
namespace {

struct ParseCase {
    std::string text;
    // Shows in the result only when the prefix is not recognised: "＋A" with 3 here stays 3, while
    // a bare "+" with 5 gives 0.
    int previousMask;
    int keyCode;
    // Ctrl counts 1, Shift 2 and Alt 4, so Ctrl with Alt is 5.
    int mask;
};

TEST(ParseShortcutText, PrefixesNamesAndFirstBytes) {
    const ParseCase cases[] = {
        {"Ctrl＋Shift＋A", 0, 65, 3},
        {"Shift＋Alt＋F5", 0, 116, 6},
        {"Ctrl＋Alt＋Insert", 0, 45, 5},
        {"Ctrl＋Shift＋Alt＋X", 0, 88, 7},
        {"Alt＋Tab", 0, 9, 4},
        {"Shift＋;", 0, 186, 2},
        {"Ctrl＋+", 0, 107, 1},  // the ASCII plus is the keypad's key name
        {"+", 5, 107, 0},
        {"Ctrl＋Page Up", 0, 33, 1},
        {"Ctrl＋,", 0, 188, 1},
        {"Ctrl＋=", 0, 187, 1},
        {"空格", 3, 32, 0},
        {"Back Space", 0, 8, 0},
        {"无", 7, 206, 0},
        {"", 7, 0, 0},
        {"Q", 0, 81, 0},
        {"q", 0, 113, 0},     // not a name: its byte, which F2 happens to carry
        {"Ctrl＋", 0, 0, 1},  // a prefix without a key binds nothing
        // Prefixes that are none of the seven keep the mask the slot had.
        {"左Win＋A", 6, 65, 6},
        {"＋A", 3, 65, 3},
        {"Alt＋Ctrl＋A", 2, 65, 2},
        {"ctrl＋A", 4, 65, 4},
        {"Ctrl ＋ A", 4, 32, 4},  // display form is not stored form: " A" starts with a space
    };
    for (const ParseCase& c : cases) {
        const ParsedShortcut p = parseShortcutText(c.text, c.previousMask);
        EXPECT_EQ(p.keyCode, c.keyCode) << c.text;
        EXPECT_EQ(p.modifiers, c.mask) << c.text;
    }
}

TEST(ParseShortcutTexts, ParsesOnlyTheRangeAndKeepsMasksForUnknownPrefixes) {
    ShortcutTable table;
    table.texts[0] = "F5";
    table.texts[1] = "Shift＋5";
    table.texts[2] = "＋A";
    table.modifiers[2] = 5;
    table.texts[3] = "Ctrl＋J";
    // Both bounds are slot numbers and are included, so 2 to 3 parses indexes 1 and 2 and leaves 0
    // and 3 alone.
    parseShortcutTexts(table, 2, 3);
    EXPECT_EQ(table.keyCodes[0], 0);  // outside the range
    EXPECT_EQ(table.keyCodes[1], 53);
    EXPECT_EQ(table.modifiers[1], 2);
    EXPECT_EQ(table.keyCodes[2], 65);
    EXPECT_EQ(table.modifiers[2], 5);
    EXPECT_EQ(table.keyCodes[3], 0);
}

TEST(ApplyDefaultShortcuts, GivesTheDefaultTextsCodesAndMasks) {
    ShortcutTable table;
    // A slot whose default has no modifier must have its mask written as 0; starting from 7
    // exposes one that is merely left as it was.
    table.modifiers.fill(7);
    applyDefaultShortcuts(table);
    const int codes[kSlotCount] = {144, 67, 69, 71, 8,   70,  74,  75,  77,  90, 88,
                                   86,  66, 83, 87, 112, 107, 189, 106, 191, 13, 48,
                                   49,  50, 51, 52, 53,  54,  55,  56,  57,  190};
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const auto i = static_cast<std::size_t>(slot - 1);
        EXPECT_EQ(table.texts[i], slotInfo(slot).defaultText) << slot;
        EXPECT_EQ(table.keyCodes[i], codes[i]) << slot;
        const bool ctrl = (slot >= 2 && slot <= 4) || (slot >= 6 && slot <= 15);
        EXPECT_EQ(table.modifiers[i], ctrl ? 1 : 0) << slot;
    }
    EXPECT_EQ(table.texts[6], "Ctrl＋J");
    // The codes and masks set by the defaults must equal what the parser reads from the same
    // texts.
    ShortcutTable reparsed = table;
    parseShortcutTexts(reparsed, 1, kSlotCount);
    EXPECT_EQ(reparsed, table);
}

TEST(ShortcutSlots, TableIsNumberedAndItsNamesAreUnique) {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        EXPECT_EQ(slotInfo(slot).slot, slot);
        EXPECT_EQ(slotForKeyId(slotInfo(slot).keyId), slot);
        for (int other = slot + 1; other <= kSlotCount; ++other) {
            EXPECT_NE(slotInfo(slot).valueName, slotInfo(other).valueName);
        }
    }
    EXPECT_EQ(slotInfo(16).action, SlotAction::Help);
    EXPECT_EQ(slotInfo(5).key, "→");
    EXPECT_EQ(slotInfo(5).keyId, "退格");
    // Slots start at 1, so 0 is free to mean that no slot has the id.
    EXPECT_EQ(slotForKeyId("nothing"), 0);
}

TEST(ShortcutForms, PrefixesAndTheStoredFormOfADisplayText) {
    EXPECT_EQ(storedPrefix(0), "");
    EXPECT_EQ(storedPrefix(7), "Ctrl＋Shift＋Alt＋");
    EXPECT_EQ(displayPrefix(6), "Shift ＋ Alt ＋ ");
    EXPECT_EQ(storedFormOf("Ctrl ＋ Shift ＋ A"), "Ctrl＋Shift＋A");
    EXPECT_EQ(storedFormOf("Ctrl ＋ Page Up"), "Ctrl＋Page Up");
    EXPECT_EQ(storedFormOf("Ctrl ＋ 空格"), "Ctrl＋空格");
    EXPECT_EQ(storedFormOf("Ctrl ＋ "), "Ctrl＋");
    EXPECT_EQ(storedFormOf("Back Space"), "Back Space");
    EXPECT_EQ(storedFormOf("Ctrl ＋ +"), "Ctrl＋+");
}

}  // namespace
}  // namespace cenke::shortcuts

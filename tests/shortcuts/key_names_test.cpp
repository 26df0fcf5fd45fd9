/*
 * Checks the translation between key codes and key names in both directions, and the wording in
 * which a stored shortcut is shown. The array is compared with the table it is built from, and the
 * table is checked for duplicates, since lookups by code and by name both need a single answer.
 * Names outside the table fall back to their first GBK byte, which is tested on its own as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "shortcuts/key_names.h"

namespace cenke::shortcuts {
namespace {

TEST(KeyNames, ArrayHoldsTheTableAtItsCodesAndNothingElse) {
    const KeyNameArray& names = keyNames();
    ASSERT_EQ(names.size(), 323u);  // 322 entries from 1
    EXPECT_EQ(names[8], "Back Space");
    EXPECT_EQ(names[32], "空格");
    EXPECT_EQ(names[91], "左Win");
    EXPECT_EQ(names[107], "+");
    EXPECT_EQ(names[135], "F24");
    EXPECT_EQ(names[220], "\\");
    // Counts the filled places. Two entries on one code would make the count fall short of the
    // table, a stray name would push it over.
    int named = 0;
    for (std::string_view n : names) named += n.empty() ? 0 : 1;
    EXPECT_EQ(named, static_cast<int>(kKeyNameTable.size()));
    // Letters and the keypad's digits, minus, divide and point have no entry.
    for (int code : {65, 90, 96, 105, 109, 110, 111}) EXPECT_EQ(names[code], "") << code;
}

TEST(KeyNames, TableIsOneToOne) {
    // Starting j after i compares each pair once and no entry with itself.
    for (std::size_t i = 0; i < kKeyNameTable.size(); ++i) {
        for (std::size_t j = i + 1; j < kKeyNameTable.size(); ++j) {
            EXPECT_NE(kKeyNameTable[i].code, kKeyNameTable[j].code);
            EXPECT_NE(kKeyNameTable[i].name, kKeyNameTable[j].name);
        }
    }
}

// Codes from 1 to 254 come back unchanged, others as 255. Letters are named although the table has
// no entry for them.
struct NameOfCase {
    int code;
    int result;
    std::string name;
};

TEST(KeyNameOf, NamesLettersTableKeysAndLeavesTheNameOutsideTheRange) {
    const NameOfCase cases[] = {
        {65, 65, "A"},      {90, 90, "Z"},     {33, 33, "Page Up"}, {16, 16, "Shift"},
        {101, 101, ""},     {1, 1, ""},        {254, 254, ""},      {0, 255, "kept"},
        {255, 255, "kept"}, {-3, 255, "kept"}, {400, 255, "kept"},
    };
    for (const NameOfCase& c : cases) {
        // The preset text tells a name set to empty, as for 101, from one left alone, as for 400.
        std::string name = "kept";
        EXPECT_EQ(keyNameOf(c.code, name), c.result) << c.code;
        EXPECT_EQ(name, c.name) << c.code;
    }
}

TEST(KeyCodeOfName, TableNamesElseTheFirstGbkByte) {
    EXPECT_EQ(keyCodeOfName("Page Up"), 33);
    EXPECT_EQ(keyCodeOfName("空格"), 32);
    EXPECT_EQ(keyCodeOfName("左Win"), 91);
    EXPECT_EQ(keyCodeOfName("\\"), 220);
    EXPECT_EQ(keyCodeOfName("Q"), 81);
    // Case counts: the small letter gives its own byte 113, not the 81 of the capital.
    EXPECT_EQ(keyCodeOfName("q"), 113);
    EXPECT_EQ(keyCodeOfName("无"), 206);    // GBK CE DE
    EXPECT_EQ(keyCodeOfName("退格"), 205);  // GBK CD CB
    EXPECT_EQ(keyCodeOfName(""), 0);
    // The capture-only names are not looked up: their first letter counts.
    EXPECT_EQ(keyCodeOfName("Shift"), 'S');
    EXPECT_EQ(keyCodeOfName("Ctrl"), 'C');
    EXPECT_EQ(keyCodeOfName("Alt"), 'A');
}

TEST(FirstGbkByte, UnmappableOrBrokenTextCountsAsQuestionMark) {
    EXPECT_EQ(firstGbkByte("\xF0\x9F\x98\x80"), '?');  // an emoji GBK cannot hold
    EXPECT_EQ(firstGbkByte("\xE6"), '?');              // cut-off sequence
    // The literal is split because a, b and c are hex digits and would otherwise be read as part
    // of the \xFF escape.
    EXPECT_EQ(firstGbkByte("\xFF"
                           "abc"),
              '?');                       // no UTF-8 at all
    // The byte must come back as 163, not as a negative char.
    EXPECT_EQ(firstGbkByte("＋"), 0xA3);  // A3 AB
}

TEST(ShownShortcutText, NamesTheKeypadKeysAndLeavesEveryOtherText) {
    // Only a + or * standing as the whole key is renamed. The separator is the full-width plus, so
    // "Ctrl＋+" ends in the key +, while "++" is no such key and stays.
    const struct {
        std::string_view stored;
        std::string_view shown;
    } cases[] = {
        {"+", "小键盘＋"},
        {"*", "小键盘＊"},
        {"Ctrl＋+", "Ctrl＋小键盘＋"},
        {"Ctrl＋Shift＋*", "Ctrl＋Shift＋小键盘＊"},
        {"-", "-"},
        {"/", "/"},
        {"=", "="},
        {"Enter", "Enter"},
        {"无", "无"},
        {"", ""},
        {"Ctrl＋C", "Ctrl＋C"},
        {"++", "++"},
    };
    for (const auto& c : cases) EXPECT_EQ(shownShortcutText(c.stored), c.shown) << c.stored;
}

}  // namespace
}  // namespace cenke::shortcuts

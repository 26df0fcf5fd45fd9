#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shortcuts/shortcut_dispatch.h"

namespace cenke::shortcuts {
namespace {

// The keys a press runs, by their button key ("?" for the help button).
std::vector<std::string> run(const ShortcutTable& table, int code, int mask) {
    std::vector<std::string> keys;
    for (const ShortcutSlotInfo* s : dispatchShortcut(table, code, mask)) {
        keys.push_back(s->action == SlotAction::Help ? "?" : std::string(s->key));
    }
    return keys;
}

ShortcutTable defaults() {
    ShortcutTable table;
    applyDefaultShortcuts(table);
    return table;
}

ShortcutTable withTexts(std::initializer_list<std::pair<int, const char*>> texts) {
    ShortcutTable table = defaults();
    for (const auto& [slot, text] : texts) table.texts[static_cast<std::size_t>(slot - 1)] = text;
    parseShortcutTexts(table, 1, kSlotCount);
    return table;
}

using Keys = std::vector<std::string>;

struct PressCase {
    int code;
    int mask;
    Keys runs;
};

TEST(DispatchShortcut, DefaultBindings) {
    const ShortcutTable table = defaults();
    const PressCase cases[] = {
        {53, 0, {"5"}},                      // main keyboard 5
        {101, 0, {}},                        // keypad 5
        {67, 1, {"CE"}},                     // Ctrl+C
        {67, 0, {}},                         // C alone
        {8, 0, {"→"}},                       // Back Space
        {13, 0, {"＝"}},                     // Enter
        {107, 0, {"＋"}},                    // keypad plus
        {109, 0, {}},                        // keypad minus: the default is the main keyboard's
        {189, 0, {"－"}}, {144, 0, {"AC"}},  // Num Lock
        {112, 0, {"?"}},                     // F1 opens the help
        {53, 2, {}},                         // Shift+5 runs nothing
        {123, 0, {}},                        // F12 is bound to nothing
        {190, 0, {"."}},  {87, 1, {"..."}}, {0, 0, {}},
    };
    for (const PressCase& c : cases) {
        EXPECT_EQ(run(table, c.code, c.mask), c.runs) << c.code << "/" << c.mask;
    }
}

TEST(DispatchShortcut, FirstSlotWithTheKeyDecidesItsGroup) {
    // "5" keeps its unmodified binding; Shift+5 on the 6 key is never compared.
    const ShortcutTable table = withTexts({{28, "Shift＋5"}});
    EXPECT_EQ(run(table, 53, 2), Keys{});
    EXPECT_EQ(run(table, 53, 0), Keys{"5"});
    // AC on C hides CE on Ctrl+C: Ctrl+C does nothing.
    const ShortcutTable hidden = withTexts({{1, "C"}});
    EXPECT_EQ(run(hidden, 67, 1), Keys{});
    EXPECT_EQ(run(hidden, 67, 0), Keys{"AC"});
}

TEST(DispatchShortcut, OneCombinationInTwoGroupsRunsBothInGroupOrder) {
    const ShortcutTable pointAndZero = withTexts({{32, "0"}});
    EXPECT_EQ(run(pointAndZero, 48, 0), (Keys{"0", "."}));
    const ShortcutTable equalsAndAc = withTexts({{1, "Enter"}});
    EXPECT_EQ(run(equalsAndAc, 13, 0), (Keys{"＝", "AC"}));
    const ShortcutTable allFour = withTexts({{22, "F9"}, {32, "F9"}, {17, "F9"}, {16, "F9"}});
    EXPECT_EQ(run(allFour, 120, 0), (Keys{"0", ".", "＋", "?"}));
}

TEST(DispatchShortcut, ClearedAndEmptySlotsNeverRun) {
    ShortcutTable table;
    table.texts.fill("无");
    table.texts[1] = "";
    parseShortcutTexts(table, 1, kSlotCount);
    // "无" gives 206, a code no key carries; the empty text gives 0, which no press runs.
    for (int code = 0; code <= 255; ++code) {
        if (code == 206) continue;
        for (int mask = 0; mask <= 7; ++mask) EXPECT_EQ(run(table, code, mask), Keys{}) << code;
    }
}

TEST(DispatchShortcut, AnEditedTextWaitsForTheNextParse) {
    ShortcutTable table = defaults();
    table.texts[26] = "F5";
    EXPECT_EQ(run(table, 53, 0), Keys{"5"});
    EXPECT_EQ(run(table, 116, 0), Keys{});
    parseShortcutTexts(table, 1, kSlotCount);
    EXPECT_EQ(run(table, 53, 0), Keys{});
    EXPECT_EQ(run(table, 116, 0), Keys{"5"});
}

// The groups come from the key families; these are the orders the keyboard has always used.
static_assert(kDigitSlots == std::array{22, 23, 24, 25, 26, 27, 28, 29, 30, 31});
static_assert(kPointSlots == std::array{32});
static_assert(kOperatorSlots == std::array{17, 18, 19, 20, 21});
static_assert(kFunctionSlots == std::array{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});

TEST(DispatchGroups, CoverEverySlotOnce) {
    int seen[kSlotCount + 1] = {};
    for (const DispatchGroupSlots& g : kDispatchGroups) {
        for (int slot : g.slotOrder) {
            ++seen[slot];
            EXPECT_EQ(dispatchGroupOf(slot), g.group);
        }
    }
    for (int slot = 1; slot <= kSlotCount; ++slot) EXPECT_EQ(seen[slot], 1) << slot;
}

}  // namespace
}  // namespace cenke::shortcuts

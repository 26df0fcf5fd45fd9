/*
 * Checks which shortcuts get in each other's way and how the tooltips say so. Each test starts
 * from the default shortcuts, changes a few slots through withTexts and reads the result per slot.
 * Within a group only the first slot runs when two share a key, even if their modifiers differ;
 * slots of different groups clash only on the same combination, and then both run.
 */
#include <gtest/gtest.h>

#include "shortcuts/shortcut_clashes.h"

namespace cenke::shortcuts {
namespace {

ShortcutTable withTexts(std::initializer_list<std::pair<int, const char*>> texts) {
    ShortcutTable table;
    applyDefaultShortcuts(table);
    for (const auto& [slot, text] : texts) table.texts[static_cast<std::size_t>(slot - 1)] = text;
    // Parses all slots again so that key codes and modifiers match the replaced texts.
    parseShortcutTexts(table, 1, kSlotCount);
    return table;
}

// Slots count from 1, the array from 0. The result refers into the array, so a temporary one may
// only be used within the same expression.
const SlotClashes& of(const std::array<SlotClashes, kSlotCount>& all, int slot) {
    return all[static_cast<std::size_t>(slot - 1)];
}

TEST(ShortcutClashes, DefaultsClashNowhere) {
    ShortcutTable table;
    applyDefaultShortcuts(table);
    for (const SlotClashes& c : shortcutClashes(table)) {
        EXPECT_TRUE(c.clashes.empty());
        EXPECT_EQ(c.tooltip, "");
    }
}

TEST(ShortcutClashes, SameGroupSameCombinationOnlyTheFirstRuns) {
    const auto all = shortcutClashes(withTexts({{31, "5"}}));  // the 9 key on "5"
    ASSERT_EQ(of(all, 27).clashes.size(), 1u);
    EXPECT_EQ(of(all, 27).clashes[0].otherSlot, 31);
    EXPECT_EQ(of(all, 27).clashes[0].kind, ClashKind::SameCombinationOneRuns);
    // Slot 27 has "5" by default and comes before 31, so both entries name it as the one that
    // runs.
    EXPECT_EQ(of(all, 27).clashes[0].runningSlot, 27);
    EXPECT_EQ(of(all, 31).tooltip, "与数字5键［5］的快捷键相同：只有数字5键［5］有效");
    EXPECT_EQ(of(all, 27).tooltip, "与数字9键［9］的快捷键相同：只有数字5键［5］有效");
}

TEST(ShortcutClashes, SameGroupSameKeyOtherModifiersOnlyTheFirstWorks) {
    const auto all = shortcutClashes(withTexts({{1, "C"}}));  // AC on C, CE on Ctrl+C
    ASSERT_EQ(of(all, 2).clashes.size(), 1u);
    EXPECT_EQ(of(all, 2).clashes[0].kind, ClashKind::SameKeyOneRuns);
    EXPECT_EQ(of(all, 2).tooltip, "与归零键［AC］用同一按键：只有归零键［AC］有效");
    EXPECT_EQ(of(all, 1).tooltip, "与清除显示键［CE］用同一按键：只有归零键［AC］有效");
}

TEST(ShortcutClashes, TwoGroupsOneCombinationRunTogetherInGroupOrder) {
    const auto all = shortcutClashes(withTexts({{1, "Enter"}}));
    // The equals key is named first although its slot, 21, comes after 1: the order is that of the
    // groups.
    EXPECT_EQ(of(all, 1).tooltip, "与等号键［＝］的快捷键相同：等号键［＝］与归零键［AC］同时执行");
    EXPECT_EQ(of(all, 21).tooltip,
              "与归零键［AC］的快捷键相同：等号键［＝］与归零键［AC］同时执行");
    EXPECT_EQ(of(all, 21).clashes[0].kind, ClashKind::RunTogether);
    // Same key in two groups but other modifiers is no clash.
    EXPECT_TRUE(of(shortcutClashes(withTexts({{1, "Shift＋Enter"}})), 1).clashes.empty());
}

TEST(ShortcutClashes, HiddenSlotsReportTheRunningSlotNotEachOther) {
    // 0, 1 and 2 all on F2; the point too. Only 0 runs in its group, together with the point.
    const auto all = shortcutClashes(withTexts({{22, "F2"}, {23, "F2"}, {24, "F2"}, {32, "F2"}}));
    ASSERT_EQ(of(all, 23).clashes.size(), 1u);
    EXPECT_EQ(of(all, 23).clashes[0].otherSlot, 22);
    // The three are slots 23, 24 and 32. Slot 23 lists only 22, since it never gets to run and so
    // cannot meet 24 or the point.
    EXPECT_EQ(of(all, 22).clashes.size(), 3u);  // hides 1 and 2, runs with the point
    ASSERT_EQ(of(all, 32).clashes.size(), 1u);
    EXPECT_EQ(of(all, 32).clashes[0].otherSlot, 22);
    EXPECT_EQ(of(all, 32).clashes[0].kind, ClashKind::RunTogether);
}

TEST(ShortcutClashes, SlotsWithoutAKeyClashWithNone) {
    // Each text is used twice, so a plain comparison of texts would report clashes here.
    const auto all = shortcutClashes(withTexts({{1, "无"}, {2, "无"}, {3, ""}, {4, ""}}));
    for (int slot = 1; slot <= 4; ++slot) EXPECT_TRUE(of(all, slot).clashes.empty()) << slot;
}

TEST(ShortcutClashes, TooltipHasALinePerClash) {
    const auto all = shortcutClashes(withTexts({{31, "5"}, {32, "5"}}));
    // The lines are joined by a line break with none at the end. Slot 31 is in the same group and
    // is hidden, 32 is in another and runs as well.
    EXPECT_EQ(of(all, 27).tooltip,
              "与数字9键［9］的快捷键相同：只有数字5键［5］有效\n"
              "与小数点.键［.］的快捷键相同：数字5键［5］与小数点.键［.］同时执行");
}

}  // namespace
}  // namespace cenke::shortcuts

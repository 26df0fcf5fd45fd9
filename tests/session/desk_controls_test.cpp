/*
 * Checks the kDeskControls table row by row against kKeys and the shortcut slot table. The tests
 * read the tables directly and create no session. Each test walks the desk controls on its own,
 * skipping the rows that lack the field it is about.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "session/desk_controls.h"
#include "shortcuts/key_names.h"
#include "shortcuts/shortcut_table.h"

namespace cenke {
namespace {

TEST(DeskControls, ButtonNamesAreTheirOwnAndEachControlIsDescribed) {
    std::set<std::string_view> names;
    // The keypad's button names go in first, so a desk button that repeats one fails the insert
    // below, just as two equal desk buttons do.
    for (const KeyInfo& key : kKeys) {
        if (!key.button.empty()) names.insert(key.button);
    }
    for (const DeskControl& c : kDeskControls) {
        EXPECT_FALSE(c.spokenName.empty());
        EXPECT_FALSE(c.help.empty()) << c.spokenName;
        // A control is a button, a key combination, or both.
        EXPECT_TRUE(c.look != DeskLook::None || !c.shortcut.empty() || c.slot != 0) << c.spokenName;
        // Holds in both directions: a look needs a button name, and a button name needs a look.
        EXPECT_EQ(c.look == DeskLook::None, c.button.empty()) << c.spokenName;
        if (c.button.empty()) continue;
        EXPECT_TRUE(names.insert(c.button).second) << c.button;
        EXPECT_GT(c.place.width, 0) << c.button;
    }
}

TEST(DeskControls, FixedShortcutsNameRealKeysAndDifferFromEachOther) {
    struct Expected {
        DeskAction action;
        int code;
        int mask;
    };
    const Expected expected[] = {
        {DeskAction::Tape, 'T', shortcuts::kCtrl},
        {DeskAction::Copy, shortcuts::vk::Insert, shortcuts::kCtrl},
        {DeskAction::Paste, shortcuts::vk::Insert, shortcuts::kShift},
    };
    std::set<std::pair<int, int>> seen;
    int fixed = 0;
    for (const DeskControl& c : kDeskControls) {
        if (c.shortcut.empty()) continue;
        ++fixed;
        const shortcuts::ParsedShortcut parsed = shortcuts::parseShortcutText(c.shortcut, -1);
        // Key and modifiers count as a pair: Ctrl with Insert and Shift with Insert share a key
        // code and still differ.
        EXPECT_TRUE(seen.insert({parsed.keyCode, parsed.modifiers}).second) << c.shortcut;
        // An action without a row in expected passes this loop, but it still raises fixed, so a
        // fourth fixed shortcut fails the count at the end.
        for (const Expected& e : expected) {
            if (e.action != c.action) continue;
            EXPECT_EQ(parsed.keyCode, e.code) << c.shortcut;
            EXPECT_EQ(parsed.modifiers, e.mask) << c.shortcut;
        }
    }
    EXPECT_EQ(fixed, 3);
}

TEST(DeskControls, TheHelpButtonOwnsTheHelpSlot) {
    int withSlot = 0;
    for (const DeskControl& c : kDeskControls) {
        if (c.slot == 0) continue;
        ++withSlot;
        EXPECT_EQ(c.action, DeskAction::Help);
        EXPECT_EQ(shortcuts::slotInfo(c.slot).action, shortcuts::SlotAction::Help);
    }
    EXPECT_EQ(withSlot, 1);
}

}  // namespace
}  // namespace cenke

// The session as the settings store and the keyboard meet it: loaded settings, the snapshot a
// save writes, and shortcut texts that take effect only when applied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/session.h"
#include "settings/settings_store.h"

namespace cenke {
namespace {

using settings::LoadedSettings;

// Lists what a key combination would run, in the order the session returns the slots. The help
// slot is told by its action and not by its key, so it appears as "help". An empty list means that
// the combination is bound to nothing.
std::vector<std::string> keysRunBy(const Session& session, int code, int modifiers) {
    std::vector<std::string> keys;
    for (const auto* slot : session.shortcutsFor(code, modifiers)) {
        keys.emplace_back(slot->action == shortcuts::SlotAction::Help ? "help" : slot->key);
    }
    return keys;
}

// Builds default settings by hand, without a storage; tests then overwrite single fields before
// applying them.
LoadedSettings defaults() {
    LoadedSettings loaded;
    shortcuts::applyDefaultShortcuts(loaded.shortcuts);
    loaded.defaultsApplied = true;
    return loaded;
}

TEST(SessionSettings, NoKeyRunsBeforeTheShortcutsAreLoaded) {
    const Session session;
    EXPECT_TRUE(keysRunBy(session, 53, 0).empty());
    // Code 0 is what a slot without a text holds, so looking it up must not return the unbound
    // slots.
    EXPECT_TRUE(keysRunBy(session, 0, 0).empty());
}

TEST(SessionSettings, LoadedSettingsReachCaptionsCodesAndShortcuts) {
    Session session;
    LoadedSettings loaded = defaults();
    loaded.soundOn = true;
    loaded.roundingCaption = "UP";
    loaded.roundingMode = "2";
    loaded.decimalCaption = "2";
    // Caption and code are separate texts: the caption "2" goes with the code "4", which becomes
    // Places2 below.
    loaded.decimalSetting = "4";
    const LabelSet changed = session.applySettings(loaded);
    // The mask names labels only, so the sound switch and the shortcuts that were loaded too leave
    // no bit in it.
    EXPECT_EQ(changed, kRoundingCaption | kDecimalCaption);
    EXPECT_TRUE(session.soundOn());
    EXPECT_EQ(session.labels().roundingCaption, "UP");
    EXPECT_EQ(session.labels().decimalCaption, "2");
    EXPECT_EQ(session.state().roundingMode, RoundingMode::Up);
    EXPECT_EQ(session.state().decimalSetting, DecimalSetting::Places2);
    EXPECT_EQ(keysRunBy(session, 53, 0), std::vector<std::string>{"5"});
    // 112 is the virtual key code of F1, as 53 is that of the digit 5.
    EXPECT_EQ(keysRunBy(session, 112, 0), std::vector<std::string>{"help"});
}

TEST(SessionSettings, AnUnlistedCaptionIsShownAndKeepsTheCode) {
    Session session;
    LoadedSettings loaded = defaults();
    loaded.roundingCaption = "up";
    // An empty optional is how the store reports a caption it does not list; the session then
    // keeps its present mode.
    loaded.roundingMode.reset();
    loaded.decimalCaption = "7";
    loaded.decimalSetting.reset();
    session.applySettings(loaded);
    EXPECT_EQ(session.labels().roundingCaption, "up");
    EXPECT_EQ(session.labels().decimalCaption, "7");
    EXPECT_EQ(session.state().roundingMode, RoundingMode::HalfUp);
    EXPECT_EQ(session.state().decimalSetting, DecimalSetting::Floating);
    // The next press of the selector replaces the caption with that of the next mode.
    MessageLog log;
    // The selector steps on from the stored mode, not from the caption: the mode is still HalfUp,
    // so the next one is UP whatever text was shown.
    session.press("5/4", log);
    EXPECT_EQ(session.labels().roundingCaption, "UP");
}

TEST(SessionSettings, SnapshotHoldsWhatTheWindowsShow) {
    Session session;
    session.applySettings(defaults());
    MessageLog log;
    session.press("5/4", log);
    session.press("...", log);
    session.setSoundOn(true);
    // Slots count from 1 and the arrays from 0, so slot 21 is read back as shortcutTexts[20].
    session.setShortcutText(21, "Ctrl＋Enter");
    const settings::SettingsSnapshot s = session.settingsSnapshot();
    EXPECT_TRUE(s.soundOn);
    EXPECT_EQ(s.roundingCaption, "UP");
    EXPECT_EQ(s.decimalCaption, "0");
    EXPECT_EQ(s.shortcutTexts[20], "Ctrl＋Enter");  // saved although not yet applied
    EXPECT_EQ(s.shortcutTexts[0], "Num Lock");
}

TEST(SessionSettings, AnEditedTextWorksOnlyOnceApplied) {
    Session session;
    session.applySettings(defaults());
    // Slot 27 is the key 5. Until the texts are applied, lookups go by the old code 53 and not by
    // 116, the code of F5.
    session.setShortcutText(27, "F5");
    EXPECT_EQ(keysRunBy(session, 53, 0), std::vector<std::string>{"5"});
    EXPECT_TRUE(keysRunBy(session, 116, 0).empty());
    session.applyShortcutTexts();
    EXPECT_TRUE(keysRunBy(session, 53, 0).empty());
    EXPECT_EQ(keysRunBy(session, 116, 0), std::vector<std::string>{"5"});
    // Restoring the defaults needs no separate apply: texts and codes change together.
    session.applyDefaultShortcuts();
    EXPECT_EQ(session.shortcuts().texts[26], "5");
    EXPECT_EQ(keysRunBy(session, 53, 0), std::vector<std::string>{"5"});
}

TEST(SessionSettings, OutOfRangeSlotsAreIgnored) {
    Session session;
    session.applySettings(defaults());
    // A copy of the whole table, so a write to a neighbouring slot would show as well. 0 and 33
    // lie just outside the 32 slots.
    const auto before = session.shortcuts();
    session.setShortcutText(0, "A");
    session.setShortcutText(33, "A");
    EXPECT_EQ(session.shortcuts(), before);
}

}  // namespace
}  // namespace cenke

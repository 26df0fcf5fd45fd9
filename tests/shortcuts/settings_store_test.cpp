/*
 * Runs saving and loading of the settings against a storage kept in memory. Everything hangs on
 * the marker value banbenxinxi/banbenhao: if it is absent, loading gives the defaults and ignores
 * whatever else is stored; if it is present, the stored values are taken, and missing ones count
 * as empty texts. Only captions and shortcut texts are written, so the rounding mode, the decimal
 * setting, the key codes and the modifiers are worked out again on loading.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shortcuts/settings_store.h"

namespace cenke::shortcuts {
namespace {

// Values in memory; records the order of the writes.
class MemoryStorage : public SettingsStorage {
  public:
    std::optional<std::string> readText(std::string_view group, std::string_view name) override {
        const auto it = values.find(key(group, name));
        // Missing and empty must stay distinct: a marker with an empty text still counts as
        // present.
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    void writeText(std::string_view group, std::string_view name, std::string_view text) override {
        values[key(group, name)] = std::string(text);
        // The map keeps just the last text per key, while this list grows with each write, so it
        // shows order and number.
        writes.push_back(key(group, name));
    }
    bool sync() override {
        ++syncs;
        return syncSucceeds;
    }

    static std::string key(std::string_view group, std::string_view name) {
        return std::string(group) + "/" + std::string(name);
    }

    std::map<std::string, std::string> values;
    std::vector<std::string> writes;
    // Counts failed syncs too; a failure leaves the values in the map.
    int syncs = 0;
    bool syncSucceeds = true;
};

// Default shortcuts with three slots changed, so that a round trip cannot pass on defaults alone:
// all three modifiers at once, no shortcut, and a key whose name contains a space. The array
// counts from 0, so index 16 is slot 17.
SettingsSnapshot sampleSettings() {
    SettingsSnapshot s;
    s.soundOn = true;
    s.roundingCaption = "CUT";
    s.decimalCaption = "Add2";
    ShortcutTable defaults;
    applyDefaultShortcuts(defaults);
    s.shortcutTexts = defaults.texts;
    s.shortcutTexts[0] = "Ctrl＋Shift＋Alt＋\\";
    s.shortcutTexts[4] = "无";
    s.shortcutTexts[16] = "Ctrl＋Page Up";
    return s;
}

TEST(SettingsStore, NoMarkerGivesTheDefaults) {
    MemoryStorage storage;
    storage.values["kuaijiejian/AC"] = "F5";  // ignored without the marker
    storage.values["shengyinkaiguan/kaiguan"] = "真";
    EXPECT_FALSE(hasSavedSettings(storage));
    const LoadedSettings loaded = loadSettings(storage);
    EXPECT_TRUE(loaded.defaultsApplied);
    EXPECT_FALSE(loaded.soundOn);
    EXPECT_EQ(loaded.roundingCaption, "5/4");
    EXPECT_EQ(loaded.decimalCaption, "F");
    EXPECT_EQ(loaded.roundingMode, "1");
    EXPECT_EQ(loaded.decimalSetting, "1");
    ShortcutTable defaults;
    applyDefaultShortcuts(defaults);
    // Comparing the whole table also shows that the stored F5 did not get in.
    EXPECT_EQ(loaded.shortcuts, defaults);
}

TEST(SettingsStore, SaveWritesAll36ValuesMarkerFirstAndLoadReadsThemBack) {
    MemoryStorage storage;
    const SettingsSnapshot saved = sampleSettings();
    EXPECT_TRUE(saveSettings(storage, saved));
    EXPECT_EQ(storage.syncs, 1);
    // 1 marker, 1 sound switch, 2 captions and 32 shortcuts make 36. The check has to stop the
    // test on failure, as index 35 is read below.
    ASSERT_EQ(storage.writes.size(), 36u);
    EXPECT_EQ(storage.writes[0], "banbenxinxi/banbenhao");
    EXPECT_EQ(storage.writes[1], "shengyinkaiguan/kaiguan");
    EXPECT_EQ(storage.writes[2], "xiaoshudian/sishewuru");
    EXPECT_EQ(storage.writes[3], "xiaoshudian/baoliuweishu");
    EXPECT_EQ(storage.writes[4], "kuaijiejian/AC");
    EXPECT_EQ(storage.writes[35], "kuaijiejian/dian");
    EXPECT_EQ(storage.values["banbenxinxi/banbenhao"], "1");
    EXPECT_EQ(storage.values["shengyinkaiguan/kaiguan"], "真");

    const LoadedSettings loaded = loadSettings(storage);
    EXPECT_FALSE(loaded.defaultsApplied);
    EXPECT_TRUE(loaded.soundOn);
    EXPECT_EQ(loaded.roundingCaption, "CUT");
    // Derived from the caption CUT; the snapshot holds no mode.
    EXPECT_EQ(loaded.roundingMode, "3");
    EXPECT_EQ(loaded.decimalCaption, "Add2");
    EXPECT_EQ(loaded.decimalSetting, "9");
    EXPECT_EQ(loaded.shortcuts.texts, saved.shortcutTexts);
    EXPECT_EQ(loaded.shortcuts.keyCodes[0], 220);
    // Ctrl 1 + Shift 2 + Alt 4 = 7.
    EXPECT_EQ(loaded.shortcuts.modifiers[0], 7);
    EXPECT_EQ(loaded.shortcuts.keyCodes[16], 33);
    EXPECT_EQ(loaded.shortcuts.modifiers[16], 1);
}

TEST(SettingsStore, SoundOffIsSavedAsFalse) {
    MemoryStorage storage;
    SettingsSnapshot s = sampleSettings();
    s.soundOn = false;
    saveSettings(storage, s);
    EXPECT_EQ(storage.values["shengyinkaiguan/kaiguan"], "假");
}

TEST(SettingsStore, AFailedSyncIsReported) {
    MemoryStorage storage;
    storage.syncSucceeds = false;
    EXPECT_FALSE(saveSettings(storage, sampleSettings()));
}

TEST(SettingsStore, SoundIsOnOnlyForTheExactText) {
    // The text is not trimmed or interpreted: even a trailing space after 真 means off.
    for (const char* text : {"假", "", "1", "真 ", "true"}) {
        MemoryStorage storage;
        // Without a marker the sound would be off by default and the stored text would go
        // untested. Its content does not matter.
        storage.values["banbenxinxi/banbenhao"] = "anything";
        storage.values["shengyinkaiguan/kaiguan"] = text;
        EXPECT_FALSE(loadSettings(storage).soundOn) << text;
    }
}

TEST(SettingsStore, UnlistedCaptionsAreShownAndLeaveTheCodes) {
    MemoryStorage storage;
    storage.values["banbenxinxi/banbenhao"] = "";
    storage.values["xiaoshudian/sishewuru"] = "up";
    storage.values["xiaoshudian/baoliuweishu"] = "7";
    const LoadedSettings loaded = loadSettings(storage);
    EXPECT_EQ(loaded.roundingCaption, "up");
    // No value, rather than a default, tells the caller that the caption has no code.
    EXPECT_EQ(loaded.roundingMode, std::nullopt);
    EXPECT_EQ(loaded.decimalCaption, "7");
    EXPECT_EQ(loaded.decimalSetting, std::nullopt);
}

TEST(SettingsStore, MissingValuesReadAsEmptyTexts) {
    MemoryStorage storage;
    storage.values["banbenxinxi/banbenhao"] = "1";
    // This name belongs to slot 27, the one the loop below skips; F5 has the key code 116.
    storage.values["kuaijiejian/wu"] = "F5";
    const LoadedSettings loaded = loadSettings(storage);
    EXPECT_FALSE(loaded.soundOn);
    EXPECT_EQ(loaded.roundingCaption, "");
    EXPECT_EQ(loaded.roundingMode, std::nullopt);
    EXPECT_EQ(loaded.decimalCaption, "");
    EXPECT_EQ(loaded.decimalSetting, std::nullopt);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const auto i = static_cast<std::size_t>(slot - 1);
        if (slot == 27) continue;
        EXPECT_EQ(loaded.shortcuts.texts[i], "") << slot;
        EXPECT_EQ(loaded.shortcuts.keyCodes[i], 0) << slot;
    }
    EXPECT_EQ(loaded.shortcuts.keyCodes[26], 116);

    // Saving writes the empty texts back.
    SettingsSnapshot again;
    again.shortcutTexts = loaded.shortcuts.texts;
    saveSettings(storage, again);
    EXPECT_EQ(storage.values["kuaijiejian/AC"], "");
}

// The group xiaoshudian holds the selector's caption, kuaijiejian its shortcut. A key made from
// the name alone would let one overwrite the other.
TEST(SettingsStore, SelectorValueNamesLiveUnderTwoGroups) {
    MemoryStorage storage;
    saveSettings(storage, sampleSettings());
    EXPECT_EQ(storage.values["xiaoshudian/sishewuru"], "CUT");
    EXPECT_EQ(storage.values["kuaijiejian/sishewuru"], "Ctrl＋S");
    EXPECT_EQ(storage.values["kuaijiejian/baoliuweishu"], "Ctrl＋W");
}

}  // namespace
}  // namespace cenke::shortcuts

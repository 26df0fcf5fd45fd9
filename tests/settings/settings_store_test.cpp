#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "settings/settings_store.h"

namespace cenke::settings {
namespace {

using shortcuts::applyDefaultShortcuts;
using shortcuts::kSlotCount;
using shortcuts::ShortcutTable;

// Values in memory; records the order of the writes.
class MemoryStorage : public SettingsStorage {
  public:
    // A missing value and an empty one are kept apart: a missing one gives no text at all, which
    // is how an absent marker differs from an empty marker.
    std::optional<std::string> readText(std::string_view group, std::string_view name) override {
        const auto it = values.find(key(group, name));
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    void writeText(std::string_view group, std::string_view name, std::string_view text) override {
        // The map keeps the last text of a name, while writes records each call, so a value
        // written twice would show in its length.
        values[key(group, name)] = std::string(text);
        writes.push_back(key(group, name));
    }
    bool sync() override {
        // Counted before the result is given, so a failing sync is counted too.
        ++syncs;
        return syncSucceeds;
    }

    // Joins group and name, as in "kuaijiejian/AC", because the same name occurs in more than one
    // group. Static, so that tests can form the key without a storage.
    static std::string key(std::string_view group, std::string_view name) {
        return std::string(group) + "/" + std::string(name);
    }

    std::map<std::string, std::string> values;
    std::vector<std::string> writes;
    int syncs = 0;
    bool syncSucceeds = true;
};

// Starts from the default shortcuts, then replaces three texts: one with all three modifiers, one
// with the text 无 and one with a key name of two words. The remaining slots keep valid texts, so a
// round trip compares a full table.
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
    // "1" is the code of both default captions, 5/4 and F; the two lists of codes are separate.
    EXPECT_EQ(loaded.roundingMode, "1");
    EXPECT_EQ(loaded.decimalSetting, "1");
    ShortcutTable defaults;
    applyDefaultShortcuts(defaults);
    EXPECT_EQ(loaded.shortcuts, defaults);
}

TEST(SettingsStore, SaveWritesAll36ValuesMarkerFirstAndLoadReadsThemBack) {
    MemoryStorage storage;
    const SettingsSnapshot saved = sampleSettings();
    EXPECT_TRUE(saveSettings(storage, saved));
    EXPECT_EQ(storage.syncs, 1);
    // The marker, the sound switch and two captions make 4, and the 32 shortcut slots bring the
    // total to 36.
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
    // Only captions are stored, and loading derives the codes from them: CUT gives 3 and Add2
    // gives 9.
    EXPECT_EQ(loaded.roundingMode, "3");
    EXPECT_EQ(loaded.decimalCaption, "Add2");
    EXPECT_EQ(loaded.decimalSetting, "9");
    EXPECT_EQ(loaded.shortcuts.texts, saved.shortcutTexts);
    // 220 is the virtual key code of the backslash key. The modifiers are bits, so Ctrl, Shift and
    // Alt together make 7, while Ctrl alone is 1 for slot 17 below.
    EXPECT_EQ(loaded.shortcuts.keyCodes[0], 220);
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
    // The result of sync is passed on as the result of the save.
    EXPECT_FALSE(saveSettings(storage, sampleSettings()));
}

TEST(SettingsStore, SoundIsOnOnlyForTheExactText) {
    // Includes the right character followed by a blank, so the comparison has to be exact and
    // without trimming.
    for (const char* text : {"假", "", "1", "真 ", "true"}) {
        MemoryStorage storage;
        // The content of the marker is not compared; being there is enough for the other values to
        // be read.
        storage.values["banbenxinxi/banbenhao"] = "anything";
        storage.values["shengyinkaiguan/kaiguan"] = text;
        EXPECT_FALSE(loadSettings(storage).soundOn) << text;
    }
}

TEST(SettingsStore, UnlistedCaptionsAreShownAndLeaveTheCodes) {
    MemoryStorage storage;
    // Even an empty marker counts as saved settings; otherwise the captions would come back as 5/4
    // and F.
    storage.values["banbenxinxi/banbenhao"] = "";
    storage.values["xiaoshudian/sishewuru"] = "up";
    storage.values["xiaoshudian/baoliuweishu"] = "7";
    const LoadedSettings loaded = loadSettings(storage);
    EXPECT_EQ(loaded.roundingCaption, "up");
    EXPECT_EQ(loaded.roundingMode, std::nullopt);
    EXPECT_EQ(loaded.decimalCaption, "7");
    EXPECT_EQ(loaded.decimalSetting, std::nullopt);
}

TEST(SettingsStore, MissingValuesReadAsEmptyTexts) {
    MemoryStorage storage;
    storage.values["banbenxinxi/banbenhao"] = "1";
    // Slot 27 is the only shortcut stored, so the loop below skips it and its code, 116 for F5, is
    // checked afterwards.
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

TEST(SettingsStore, SelectorValueNamesLiveUnderTwoGroups) {
    MemoryStorage storage;
    saveSettings(storage, sampleSettings());
    // Under xiaoshudian the name holds the selector's caption, under kuaijiejian its shortcut;
    // stored by name alone, one would overwrite the other.
    EXPECT_EQ(storage.values["xiaoshudian/sishewuru"], "CUT");
    EXPECT_EQ(storage.values["kuaijiejian/sishewuru"], "Ctrl＋S");
    EXPECT_EQ(storage.values["kuaijiejian/baoliuweishu"], "Ctrl＋W");
}

// The snapshot text a stored value carries, as saveSettings writes it.
std::string textIn(const SettingsSnapshot& s, const StoredValue& v) {
    switch (v.kind) {
        case ValueKind::Marker:
            return std::string(v.defaultText);
        case ValueKind::Switch:
            return std::string(s.soundOn ? kSoundOnText : kSoundOffText);
        case ValueKind::Caption:
            // The row holds a pointer to the member, which selects the rounding or the decimal
            // caption. It may be followed only for this kind, as it is null for the others.
            return s.*v.caption;
        case ValueKind::Shortcut:
            return s.shortcutTexts[static_cast<std::size_t>(v.slot - 1)];
    }
    // Reached only if the kind is none of the four above.
    return {};
}

// What a session would save right after applying `loaded`.
SettingsSnapshot snapshotOf(const LoadedSettings& loaded) {
    // The codes are left out because a snapshot has no place for them; loading derives them again
    // from the texts.
    SettingsSnapshot s;
    s.soundOn = loaded.soundOn;
    s.roundingCaption = loaded.roundingCaption;
    s.decimalCaption = loaded.decimalCaption;
    s.shortcutTexts = loaded.shortcuts.texts;
    return s;
}

TEST(StoredValues, EveryValueIsNamedOnceAndTheSlotsFollowTheirTable) {
    std::set<std::string> seen;
    for (const StoredValue& v : kStoredValues) {
        EXPECT_TRUE(seen.insert(MemoryStorage::key(v.group, v.name)).second) << v.name;
        // Guards the use of the member pointer in textIn: set for captions and null for every
        // other kind.
        EXPECT_EQ(v.kind == ValueKind::Caption, v.caption != nullptr) << v.name;
        if (v.kind == ValueKind::Shortcut) {
            // Name and default text appear in both tables, so they have to agree slot by slot.
            EXPECT_EQ(v.name, shortcuts::slotInfo(v.slot).valueName);
            EXPECT_EQ(v.defaultText, shortcuts::slotInfo(v.slot).defaultText);
        }
    }
    EXPECT_EQ(kStoredValues.front().kind, ValueKind::Marker);
}

TEST(StoredValues, SavingTheDefaultsWritesEachDefaultText) {
    MemoryStorage storage;
    // Sends the defaults through a save, so a default changed in defaultSettings but not in
    // kStoredValues, or the other way round, fails here.
    saveSettings(storage, snapshotOf(defaultSettings()));
    for (const StoredValue& v : kStoredValues) {
        EXPECT_EQ(storage.values[MemoryStorage::key(v.group, v.name)], v.defaultText) << v.name;
    }
}

TEST(StoredValues, EachValueRoundTripsOnItsOwn) {
    // One value at a time differs from the sample; saving and loading keeps exactly that change.
    for (const StoredValue& v : kStoredValues) {
        // A fresh copy for each row, so that changes do not add up from one value to the next.
        SettingsSnapshot changed = sampleSettings();
        switch (v.kind) {
            case ValueKind::Marker:
                // The marker is not part of a snapshot, so there is nothing to change; the
                // continue moves on to the next stored value.
                continue;
            case ValueKind::Switch:
                changed.soundOn = !changed.soundOn;
                break;
            case ValueKind::Caption:
                // Differs from both sample captions, CUT and Add2. As a decimal caption it is not
                // a listed one, yet the text itself has to survive.
                changed.*v.caption = "UP";
                break;
            case ValueKind::Shortcut:
                changed.shortcutTexts[static_cast<std::size_t>(v.slot - 1)] = "Alt＋F7";
                break;
        }
        MemoryStorage storage;
        saveSettings(storage, changed);
        const LoadedSettings loaded = loadSettings(storage);
        EXPECT_EQ(loaded.soundOn, changed.soundOn) << v.name;
        EXPECT_EQ(loaded.roundingCaption, changed.roundingCaption) << v.name;
        EXPECT_EQ(loaded.decimalCaption, changed.decimalCaption) << v.name;
        EXPECT_EQ(loaded.shortcuts.texts, changed.shortcutTexts) << v.name;
        // Looks at the stored text as well: a save and a load that shared the same wrong name
        // would otherwise still agree.
        EXPECT_EQ(storage.values[MemoryStorage::key(v.group, v.name)], textIn(changed, v));
    }
}

TEST(StoredValues, AMissingOrGarbledValueFallsBackAndSpoilsNoOther) {
    const SettingsSnapshot sample = sampleSettings();
    for (const StoredValue& v : kStoredValues) {
        // Without the marker loading would fall back to the defaults as a whole, so damage to it
        // would not stay with one value.
        if (v.kind == ValueKind::Marker) continue;
        // The empty optional stands for a value removed from the storage, the other for a text
        // that starts with a byte that cannot occur in UTF-8.
        for (const std::optional<std::string>& bad :
             {std::optional<std::string>{}, std::optional<std::string>{"\xff\x01 垃圾"}}) {
            MemoryStorage storage;
            saveSettings(storage, sample);
            if (bad) {
                storage.values[MemoryStorage::key(v.group, v.name)] = *bad;
            } else {
                storage.values.erase(MemoryStorage::key(v.group, v.name));
            }
            const LoadedSettings loaded = loadSettings(storage);
            // A missing value is expected to read as the empty text, so both cases can be compared
            // with one string.
            const std::string read = bad.value_or("");
            switch (v.kind) {
                case ValueKind::Switch:
                    // The sample has sound on, so off here shows that the damaged value was really
                    // read.
                    EXPECT_FALSE(loaded.soundOn);  // anything but the exact "on" text is off
                    break;
                case ValueKind::Caption:
                    // Shown as read; the engine keeps the code it has.
                    EXPECT_EQ(v.caption == &SettingsSnapshot::roundingCaption
                                  ? loaded.roundingMode
                                  : loaded.decimalSetting,
                              std::nullopt)
                        << v.name;
                    break;
                case ValueKind::Shortcut: {
                    const auto i = static_cast<std::size_t>(v.slot - 1);
                    EXPECT_EQ(loaded.shortcuts.texts[i], read) << v.name;
                    // A missing text binds no key; a garbled one binds its first byte's code.
                    if (!bad) {
                        EXPECT_EQ(loaded.shortcuts.keyCodes[i], 0) << v.name;
                    }
                    break;
                }
                // Skipped at the top of the loop; listed so that the switch names each kind.
                case ValueKind::Marker:
                    break;
            }
            // Every other value reads back as saved.
            const SettingsSnapshot back = snapshotOf(loaded);
            for (const StoredValue& other : kStoredValues) {
                // Compares addresses, which works because both loops go through kStoredValues by
                // reference; with copies the damaged row would never be recognised and left out.
                if (&other == &v || other.kind == ValueKind::Marker) continue;
                // Goes through textIn on both sides, so switch, captions and shortcuts are
                // compared in the form in which they are stored.
                EXPECT_EQ(textIn(back, other), textIn(sample, other))
                    << v.name << " " << other.name;
            }
        }
    }
}

// Storages a start may meet: no save, a save, and a save with one value missing or garbled.
std::vector<MemoryStorage> storagesAStartMayMeet() {
    std::vector<MemoryStorage> storages(1);
    storages.front().values["shengyinkaiguan/kaiguan"] = "真";  // ignored without the marker
    MemoryStorage saved;
    saveSettings(saved, sampleSettings());
    storages.push_back(saved);
    for (const StoredValue& v : kStoredValues) {
        if (v.kind == ValueKind::Marker) continue;
        MemoryStorage missing = saved;
        missing.values.erase(MemoryStorage::key(v.group, v.name));
        storages.push_back(missing);
        MemoryStorage garbled = saved;
        garbled.values[MemoryStorage::key(v.group, v.name)] = "\xff\x01 垃圾";
        storages.push_back(garbled);
    }
    return storages;
}

// Records which values were read.
class ReadRecordingStorage : public MemoryStorage {
  public:
    std::optional<std::string> readText(std::string_view group, std::string_view name) override {
        read.insert(key(group, name));
        return MemoryStorage::readText(group, name);
    }
    std::set<std::string> read;
};

TEST(SettingsStore, TheShownPartAndTheShortcutsReadApartAsTogether) {
    for (MemoryStorage& storage : storagesAStartMayMeet()) {
        const LoadedSettings whole = loadSettings(storage);
        const ShownSettings shown = loadShownSettings(storage);
        EXPECT_EQ(shown.soundOn, whole.soundOn);
        EXPECT_EQ(shown.roundingCaption, whole.roundingCaption);
        EXPECT_EQ(shown.decimalCaption, whole.decimalCaption);
        EXPECT_EQ(shown.roundingMode, whole.roundingMode);
        EXPECT_EQ(shown.decimalSetting, whole.decimalSetting);
        EXPECT_EQ(loadShortcuts(storage), whole.shortcuts);
    }
}

TEST(SettingsStore, EachPartReadsOnlyItsOwnValues) {
    ReadRecordingStorage storage;
    saveSettings(storage, sampleSettings());
    const std::string marker = MemoryStorage::key(kVersionGroup, kStoredValues.front().name);
    loadShownSettings(storage);
    for (const StoredValue& v : kStoredValues) {
        EXPECT_EQ(storage.read.count(MemoryStorage::key(v.group, v.name)),
                  v.kind != ValueKind::Shortcut ? 1u : 0u)
            << v.name;
    }
    storage.read.clear();
    loadShortcuts(storage);
    for (const StoredValue& v : kStoredValues) {
        EXPECT_EQ(storage.read.count(MemoryStorage::key(v.group, v.name)),
                  v.kind == ValueKind::Shortcut || v.kind == ValueKind::Marker ? 1u : 0u)
            << v.name;
    }
}

}  // namespace
}  // namespace cenke::settings

/*
 * Moves settings between a text store and the values a session applies, with one table of stored
 * values driving both directions. Loading and defaults share a path: a function supplies a text
 * per value, the texts fill a snapshot, and the snapshot is turned into codes and parsed
 * shortcuts. They differ only in where the texts come from.
 */
#include "settings/settings_store.h"

#include <functional>

#include "engine/rounding.h"

namespace cenke::settings {
namespace {

std::optional<std::string> codeOrNothing(std::string code) {
    if (code.empty()) return std::nullopt;
    return code;
}

// Slots count from 1 and the array from 0, so slot 1 is element 0. The slot is not range-checked
// here.
std::string& shortcutText(SettingsSnapshot& snapshot, int slot) {
    return snapshot.shortcutTexts[static_cast<std::size_t>(slot - 1)];
}

// Fills the snapshot from one text per stored value.
SettingsSnapshot snapshotFrom(const std::function<std::string(const StoredValue&)>& textOf) {
    SettingsSnapshot snapshot;
    for (const StoredValue& v : kStoredValues) {
        switch (v.kind) {
            case ValueKind::Marker:
                break;
            case ValueKind::Switch:
                // Only an exact match turns sound on; any other text, the empty one included,
                // reads as off.
                snapshot.soundOn = textOf(v) == kSoundOnText;
                break;
            case ValueKind::Caption:
                // The table entry's member pointer picks the field, so a Caption entry must have
                // one set.
                snapshot.*v.caption = textOf(v);
                break;
            case ValueKind::Shortcut:
                shortcutText(snapshot, v.slot) = textOf(v);
                break;
        }
    }
    return snapshot;
}

LoadedSettings loadedFrom(const SettingsSnapshot& snapshot) {
    LoadedSettings loaded;
    loaded.soundOn = snapshot.soundOn;
    loaded.roundingCaption = snapshot.roundingCaption;
    loaded.roundingMode = codeOrNothing(roundingCodeForCaption(snapshot.roundingCaption));
    loaded.decimalCaption = snapshot.decimalCaption;
    loaded.decimalSetting = codeOrNothing(decimalCodeForCaption(snapshot.decimalCaption));
    loaded.shortcuts.texts = snapshot.shortcutTexts;
    // Parsing works on the texts already in the table, so they have to be copied in first.
    shortcuts::parseShortcutTexts(loaded.shortcuts, 1, shortcuts::kSlotCount);
    return loaded;
}

}  // namespace

bool hasSavedSettings(SettingsStorage& storage) {
    // Relies on the marker being the first entry of kStoredValues.
    return storage.readText(kVersionGroup, kStoredValues.front().name).has_value();
}

LoadedSettings defaultSettings() {
    LoadedSettings loaded =
        loadedFrom(snapshotFrom([](const StoredValue& v) { return std::string(v.defaultText); }));
    loaded.defaultsApplied = true;
    return loaded;
}

LoadedSettings loadSettings(SettingsStorage& storage) {
    if (!hasSavedSettings(storage)) return defaultSettings();
    return loadedFrom(snapshotFrom([&storage](const StoredValue& v) {
        return storage.readText(v.group, v.name).value_or(std::string());
    }));
}

bool saveSettings(SettingsStorage& storage, const SettingsSnapshot& settings) {
    for (const StoredValue& v : kStoredValues) {
        switch (v.kind) {
            case ValueKind::Marker:
                // Rewritten by every save, since its presence makes the next load read the store
                // instead of the defaults.
                storage.writeText(v.group, v.name, v.defaultText);
                break;
            case ValueKind::Switch:
                storage.writeText(v.group, v.name, settings.soundOn ? kSoundOnText : kSoundOffText);
                break;
            case ValueKind::Caption:
                storage.writeText(v.group, v.name, settings.*v.caption);
                break;
            case ValueKind::Shortcut:
                storage.writeText(v.group, v.name,
                                  settings.shortcutTexts[static_cast<std::size_t>(v.slot - 1)]);
                break;
        }
    }
    // The writes return nothing, so this result is the only sign of failure.
    return storage.sync();
}

}  // namespace cenke::settings

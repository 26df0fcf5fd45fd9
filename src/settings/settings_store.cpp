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

using TextOf = std::function<std::string(const StoredValue&)>;

std::string defaultText(const StoredValue& v) {
    return std::string(v.defaultText);
}

// The text of every stored value: as saved when a save has happened, else its default. A
// missing or unreadable value of a save reads as the empty text.
TextOf storedTexts(SettingsStorage& storage) {
    if (!hasSavedSettings(storage)) return defaultText;
    return [&storage](const StoredValue& v) {
        return storage.readText(v.group, v.name).value_or(std::string());
    };
}

// The values the windows show, or the shortcut slots.
enum class Part { Shown, Shortcuts };

// Fills the snapshot's values of one part from one text per stored value; the others are
// neither read nor filled.
SettingsSnapshot snapshotFrom(const TextOf& textOf, Part part) {
    SettingsSnapshot snapshot;
    for (const StoredValue& v : kStoredValues) {
        if ((v.kind == ValueKind::Shortcut) != (part == Part::Shortcuts)) continue;
        switch (v.kind) {
            case ValueKind::Marker:
                break;
            case ValueKind::Switch:
                snapshot.soundOn = textOf(v) == kSoundOnText;
                break;
            case ValueKind::Caption:
                snapshot.*v.caption = textOf(v);
                break;
            case ValueKind::Shortcut:
                shortcutText(snapshot, v.slot) = textOf(v);
                break;
        }
    }
    return snapshot;
}

ShownSettings shownFrom(const TextOf& textOf) {
    const SettingsSnapshot snapshot = snapshotFrom(textOf, Part::Shown);
    ShownSettings shown;
    shown.soundOn = snapshot.soundOn;
    shown.roundingCaption = snapshot.roundingCaption;
    shown.roundingMode = codeOrNothing(roundingCodeForCaption(snapshot.roundingCaption));
    shown.decimalCaption = snapshot.decimalCaption;
    shown.decimalSetting = codeOrNothing(decimalCodeForCaption(snapshot.decimalCaption));
    return shown;
}

shortcuts::ShortcutTable shortcutsFrom(const TextOf& textOf) {
    shortcuts::ShortcutTable table;
    table.texts = snapshotFrom(textOf, Part::Shortcuts).shortcutTexts;
    shortcuts::parseShortcutTexts(table, 1, shortcuts::kSlotCount);
    return table;
}

LoadedSettings loadedFrom(const TextOf& textOf) {
    LoadedSettings loaded;
    static_cast<ShownSettings&>(loaded) = shownFrom(textOf);
    loaded.shortcuts = shortcutsFrom(textOf);
    return loaded;
}

}  // namespace

bool hasSavedSettings(SettingsStorage& storage) {
    // Relies on the marker being the first entry of kStoredValues.
    return storage.readText(kVersionGroup, kStoredValues.front().name).has_value();
}

LoadedSettings defaultSettings() {
    LoadedSettings loaded = loadedFrom(defaultText);
    loaded.defaultsApplied = true;
    return loaded;
}

LoadedSettings loadSettings(SettingsStorage& storage) {
    if (!hasSavedSettings(storage)) return defaultSettings();
    return loadedFrom(storedTexts(storage));
}

ShownSettings loadShownSettings(SettingsStorage& storage) {
    return shownFrom(storedTexts(storage));
}

shortcuts::ShortcutTable loadShortcuts(SettingsStorage& storage) {
    return shortcutsFrom(storedTexts(storage));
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

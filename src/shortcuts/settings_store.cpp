/*
 * Moves the user's settings between a key-value storage and the structures the session works with.
 * Loading first looks for the version value: without it the defaults stand, with it every setting
 * is read and captions are translated to engine codes. Saving writes the same values back as
 * captions and texts, so codes are derived again at the next load.
 */
#include "shortcuts/settings_store.h"

#include "engine/rounding.h"

namespace cenke::shortcuts {
namespace {

std::string readOrEmpty(SettingsStorage& storage, std::string_view group, std::string_view name) {
    return storage.readText(group, name).value_or(std::string());
}

// An empty code means that the caption was not recognised; turning it into nothing keeps it from
// being applied as a code.
std::optional<std::string> codeOrNothing(std::string code) {
    if (code.empty()) return std::nullopt;
    return code;
}

}  // namespace

bool hasSavedSettings(SettingsStorage& storage) {
    return storage.readText(kVersionGroup, kVersionName).has_value();
}

LoadedSettings loadSettings(SettingsStorage& storage) {
    LoadedSettings loaded;
    if (!hasSavedSettings(storage)) {
        applyDefaultShortcuts(loaded.shortcuts);
        loaded.defaultsApplied = true;
        return loaded;
    }
    // Any text other than the exact "on" text, a missing value included, turns the sound off.
    loaded.soundOn = readOrEmpty(storage, kSoundGroup, kSoundName) == kSoundOnText;
    loaded.roundingCaption = readOrEmpty(storage, kDecimalGroup, kRoundingName);
    loaded.roundingMode = codeOrNothing(roundingCodeForCaption(loaded.roundingCaption));
    loaded.decimalCaption = readOrEmpty(storage, kDecimalGroup, kDecimalPlacesName);
    loaded.decimalSetting = codeOrNothing(decimalCodeForCaption(loaded.decimalCaption));
    for (const ShortcutSlotInfo& s : kShortcutSlots) {
        loaded.shortcuts.texts[static_cast<std::size_t>(s.slot - 1)] =
            readOrEmpty(storage, kShortcutGroup, s.valueName);
    }
    // Key codes and masks derive from the texts, so parsing has to wait until the loop has filled
    // every slot.
    parseShortcutTexts(loaded.shortcuts, 1, kSlotCount);
    return loaded;
}

bool saveSettings(SettingsStorage& storage, const SettingsSnapshot& settings) {
    storage.writeText(kVersionGroup, kVersionName, "1");
    storage.writeText(kSoundGroup, kSoundName, settings.soundOn ? kSoundOnText : kSoundOffText);
    storage.writeText(kDecimalGroup, kRoundingName, settings.roundingCaption);
    storage.writeText(kDecimalGroup, kDecimalPlacesName, settings.decimalCaption);
    for (const ShortcutSlotInfo& s : kShortcutSlots) {
        storage.writeText(kShortcutGroup, s.valueName,
                          settings.shortcutTexts[static_cast<std::size_t>(s.slot - 1)]);
    }
    // Writes report no failure of their own, so this result is the only sign that saving failed.
    return storage.sync();
}

}  // namespace cenke::shortcuts

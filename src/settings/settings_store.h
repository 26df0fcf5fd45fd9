#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "shortcuts/shortcut_table.h"

namespace cenke::settings {

// Where the settings live. Texts are UTF-8. A backend buffers writes until sync.
class SettingsStorage {
  public:
    virtual ~SettingsStorage() = default;
    // The stored text, or nothing when the value is absent. A value that exists but cannot be
    // read as text gives the empty text.
    virtual std::optional<std::string> readText(std::string_view group, std::string_view name) = 0;
    virtual void writeText(std::string_view group, std::string_view name,
                           std::string_view text) = 0;
    // Writes everything out; false when that failed.
    virtual bool sync() = 0;
};

inline constexpr std::string_view kSoundOnText = "真";
inline constexpr std::string_view kSoundOffText = "假";

// The settings the user interface shows, as they are saved.
struct SettingsSnapshot {
    bool soundOn = false;
    std::string roundingCaption = "5/4";
    std::string decimalCaption = "F";
    std::array<std::string, shortcuts::kSlotCount> shortcutTexts{};
};

// What the windows show of the settings: the sound switch and the two selector captions.
struct ShownSettings {
    bool soundOn = false;
    // Shown on the two selector keys as read, even when they name no setting.
    std::string roundingCaption = "5/4";
    std::string decimalCaption = "F";
    // The codes behind listed captions; nothing for an unlisted caption, which leaves the
    // engine's current code as it is.
    std::optional<std::string> roundingMode = "1";
    std::optional<std::string> decimalSetting = "1";
};

// What a start-up load gives the session to apply.
struct LoadedSettings : ShownSettings {
    // Texts as read (or the defaults) with their key codes and masks parsed.
    shortcuts::ShortcutTable shortcuts;
    bool defaultsApplied = false;  // no saved settings: the defaults were used
};

// What a stored value carries: the save marker, the sound switch (kSoundOnText or
// kSoundOffText), a selector caption, or a shortcut slot's text.
enum class ValueKind { Marker, Switch, Caption, Shortcut };

// One value of the store. Load and save both loop over kStoredValues, in its order.
struct StoredValue {
    std::string_view group;
    std::string_view name;
    std::string_view defaultText;  // what a start without saved settings uses
    ValueKind kind = ValueKind::Marker;
    std::string SettingsSnapshot::*caption = nullptr;  // a Caption's field
    int slot = 0;                                      // a Shortcut's slot
};

inline constexpr std::string_view kVersionGroup = "banbenxinxi";
inline constexpr std::string_view kShortcutGroup = "kuaijiejian";

namespace detail {

inline constexpr auto kFixedValues = std::to_array<StoredValue>({
    {kVersionGroup, "banbenhao", "1", ValueKind::Marker},
    {"shengyinkaiguan", "kaiguan", kSoundOffText, ValueKind::Switch},
    {"xiaoshudian", "sishewuru", "5/4", ValueKind::Caption, &SettingsSnapshot::roundingCaption},
    {"xiaoshudian", "baoliuweishu", "F", ValueKind::Caption, &SettingsSnapshot::decimalCaption},
});

constexpr auto storedValues() {
    std::array<StoredValue, kFixedValues.size() + shortcuts::kShortcutSlots.size()> values{};
    std::size_t next = 0;
    for (const StoredValue& v : kFixedValues) values[next++] = v;
    for (const shortcuts::ShortcutSlotInfo& s : shortcuts::kShortcutSlots) {
        values[next++] = {kShortcutGroup,      s.valueName, s.defaultText,
                          ValueKind::Shortcut, nullptr,     s.slot};
    }
    return values;
}

}  // namespace detail

// Every stored value in the order saveSettings writes them: the version marker first (its
// presence says a save happened), then sound, the two selectors and the slots in slot order.
inline constexpr auto kStoredValues = detail::storedValues();

// True when a save has happened: the version value exists, whatever it holds.
bool hasSavedSettings(SettingsStorage& storage);

// The settings of a start without saved settings: every value's default text.
LoadedSettings defaultSettings();

// Reads the settings when a save has happened, else gives defaultSettings(). A missing or
// unreadable value reads as the empty text: sound off, an empty selector caption that leaves
// the engine's code as it is, a slot that binds no key.
LoadedSettings loadSettings(SettingsStorage& storage);
// The two parts of loadSettings, each read as it reads them: what the windows show, with no
// shortcut slot read, and the shortcut slots alone.
ShownSettings loadShownSettings(SettingsStorage& storage);
shortcuts::ShortcutTable loadShortcuts(SettingsStorage& storage);

// Writes every value of kStoredValues, then syncs. False when the sync failed.
bool saveSettings(SettingsStorage& storage, const SettingsSnapshot& settings);

}  // namespace cenke::settings

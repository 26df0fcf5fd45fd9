#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shortcuts/shortcut_table.h"

namespace cenke::shortcuts {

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

// Groups and value names of the store.
inline constexpr std::string_view kVersionGroup = "banbenxinxi";
inline constexpr std::string_view kVersionName = "banbenhao";
inline constexpr std::string_view kSoundGroup = "shengyinkaiguan";
inline constexpr std::string_view kSoundName = "kaiguan";
inline constexpr std::string_view kDecimalGroup = "xiaoshudian";
inline constexpr std::string_view kRoundingName = "sishewuru";
inline constexpr std::string_view kDecimalPlacesName = "baoliuweishu";
inline constexpr std::string_view kShortcutGroup = "kuaijiejian";  // value names: slot table

inline constexpr std::string_view kSoundOnText = "真";
inline constexpr std::string_view kSoundOffText = "假";

// The settings the user interface shows, as they are saved.
struct SettingsSnapshot {
    bool soundOn = false;
    std::string roundingCaption = "5/4";
    std::string decimalCaption = "F";
    std::array<std::string, kSlotCount> shortcutTexts{};
};

// What a start-up load gives the session to apply.
struct LoadedSettings {
    bool soundOn = false;
    // Shown on the two selector keys as read, even when they name no setting.
    std::string roundingCaption = "5/4";
    std::string decimalCaption = "F";
    // The codes behind listed captions; nothing for an unlisted caption, which leaves the
    // engine's current code as it is.
    std::optional<std::string> roundingMode = "1";
    std::optional<std::string> decimalSetting = "1";
    // Texts as read (or the defaults) with their key codes and masks parsed.
    ShortcutTable shortcuts;
    bool defaultsApplied = false;  // no saved settings: the defaults above were used
};

// True when a save has happened: the version value exists, whatever it holds.
bool hasSavedSettings(SettingsStorage& storage);

// Reads the settings when a save has happened, else gives the defaults (sound off, "5/4", "F"
// and the default shortcuts). A missing or unreadable value reads as the empty text.
LoadedSettings loadSettings(SettingsStorage& storage);

// Writes all 36 values, the version marker first, then syncs. False when the sync failed.
bool saveSettings(SettingsStorage& storage, const SettingsSnapshot& settings);

}  // namespace cenke::shortcuts

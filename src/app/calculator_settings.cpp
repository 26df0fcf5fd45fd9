// The settings store: loaded at start, saved at close.
#include <cstdio>

#include "app/calculator.h"
#include "app/shortcut_controller.h"
#include "display/display_window.h"
#include "keyboard/settings_file.h"
#include "settings/settings_store.h"

namespace cenke {

void Calculator::loadSettings() {
    // Drawn once the windows' controls are made.
    if (environment_.settingsPath.isEmpty()) {
        session_.applyShownSettings(settings::defaultSettings());
    } else {
        keyboard::SettingsFile file(environment_.settingsPath);
        session_.applyShownSettings(settings::loadShownSettings(file));
    }
    // Nothing on screen shows the shortcuts: they are read and applied once the windows are
    // painted, or by whatever needs them before that.
    shortcutsToLoad_ = true;
}

void Calculator::applyLoadedShortcuts() {
    if (!shortcutsToLoad_) return;
    shortcutsToLoad_ = false;
    if (environment_.settingsPath.isEmpty()) {
        session_.applyShortcuts(settings::defaultSettings().shortcuts);
    } else {
        keyboard::SettingsFile file(environment_.settingsPath);
        session_.applyShortcuts(settings::loadShortcuts(file));
    }
    shortcuts_->showShortcutTexts();
    shortcuts_->showShortcutTips();
}

bool Calculator::saveSettings() {
    if (environment_.settingsPath.isEmpty()) return true;
    applyLoadedShortcuts();  // a save before they were applied keeps them
    keyboard::SettingsFile file(environment_.settingsPath);
    if (settings::saveSettings(file, session_.settingsSnapshot())) return true;
    std::fprintf(stderr, "cenke-calc: could not save the settings to %s\n",
                 qPrintable(environment_.settingsPath));
    return false;
}

}  // namespace cenke

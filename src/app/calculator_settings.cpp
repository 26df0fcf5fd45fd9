// The settings store: loaded at start, saved at close.
#include <cstdio>

#include "app/calculator.h"
#include "app/shortcut_controller.h"
#include "display/display_window.h"
#include "keyboard/settings_file.h"
#include "settings/settings_store.h"

namespace cenke {

void Calculator::loadSettings() {
    if (!environment_.settingsPath.isEmpty())
        startSettings_ = std::make_unique<keyboard::SettingsFile>(environment_.settingsPath);
    // Drawn once the windows' controls are made.
    session_.applyShownSettings(startSettings_ ? settings::loadShownSettings(*startSettings_)
                                               : settings::defaultSettings());
    // Nothing on screen shows the shortcuts: they are read from the same file and applied once
    // the windows are painted, or by whatever needs them before that.
    shortcutsToLoad_ = true;
}

void Calculator::applyLoadedShortcuts() {
    if (!shortcutsToLoad_) return;
    shortcutsToLoad_ = false;
    session_.applyShortcuts(startSettings_ ? settings::loadShortcuts(*startSettings_)
                                           : settings::defaultSettings().shortcuts);
    startSettings_.reset();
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

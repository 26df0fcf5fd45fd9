// The settings store: loaded at start, saved at close.
#include <cstdio>

#include "app/calculator.h"
#include "app/shortcut_controller.h"
#include "display/display_window.h"
#include "keyboard/settings_file.h"
#include "settings/settings_store.h"

namespace cenke {

void Calculator::loadSettings() {
    settings::LoadedSettings loaded = settings::defaultSettings();
    if (!environment_.settingsPath.isEmpty()) {
        keyboard::SettingsFile file(environment_.settingsPath);
        loaded = settings::loadSettings(file);
    }
    // Drawn once the windows' controls are made.
    session_.applyShownSettings(loaded);
    // Nothing on screen shows the shortcuts: they are applied once the windows are painted,
    // or by whatever needs them before that.
    unappliedShortcuts_ = std::move(loaded.shortcuts);
}

void Calculator::applyLoadedShortcuts() {
    if (!unappliedShortcuts_) return;
    session_.applyShortcuts(std::move(*unappliedShortcuts_));
    unappliedShortcuts_.reset();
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

// The settings store and the shortcut page with its capture dialog.
#include <QAbstractButton>
#include <cstdio>

#include "app/calculator.h"
#include "session/control_tips.h"
#include "display/display_window.h"
#include "display/keypad_window.h"
#include "kit/qt_text.h"
#include "keyboard/settings_file.h"
#include "settings/settings_store.h"
#include "shell/settings_window.h"
#include "shell/shortcut_dialog.h"
#include "shell/shortcut_page.h"
#include "shell/sound_player.h"
#include "session/user_texts.h"

namespace cenke {

void Calculator::loadSettings() {
    settings::LoadedSettings loaded = settings::defaultSettings();
    if (!environment_.settingsPath.isEmpty()) {
        keyboard::SettingsFile file(environment_.settingsPath);
        loaded = settings::loadSettings(file);
    }
    drawLabels(session_.applySettings(loaded));
    display_->soundIndicator()->setVisible(session_.soundOn());
    showShortcutTexts();
    showShortcutTips();
}

void Calculator::showShortcutTips() {
    // Called when the texts have just been applied: they are the combinations that work.
    keypad_->showShortcutTips([this](int slot) {
        return QString::fromStdString(shortcutTip(session_.shortcuts(), slot));
    });
}

bool Calculator::saveSettings() {
    if (environment_.settingsPath.isEmpty()) return true;
    keyboard::SettingsFile file(environment_.settingsPath);
    if (settings::saveSettings(file, session_.settingsSnapshot())) return true;
    std::fprintf(stderr, "cenke-calc: could not save the settings to %s\n",
                 qPrintable(environment_.settingsPath));
    return false;
}

void Calculator::connectShortcutPage() {
    ShortcutPage* page = settings_->shortcutPage();
    connect(page, &ShortcutPage::valueClicked, this, &Calculator::openShortcutDialog);
    connect(page, &ShortcutPage::defaultsClicked, this, &Calculator::restoreDefaultShortcuts);
    connect(page, &ShortcutPage::flipClicked, this, &Calculator::flipShortcutList);
    connect(page, &ShortcutPage::applyClicked, this, &Calculator::applyShortcuts);
    const auto leaveRows = [this, page] {
        page->highlightRow(0);
        keypad_->focusKeyCapture();
    };
    connect(page, &ShortcutPage::pointerLeftTheRows, this, leaveRows);
    connect(settings_.get(), &SkinnedWindow::pointerEntered, this, leaveRows);
    if (auto* open = settings_->findChild<QAbstractButton*>(qtText(kSetShortcutsText)))
        connect(open, &QAbstractButton::clicked, this, &Calculator::openShortcutPage);
    // Leaving the shortcut page for the converter closes the capture dialog first.
    connect(settings_.get(), &SettingsWindow::conversionClicked, this,
            &Calculator::closeShortcutDialog);
    showShortcutTexts();
}

void Calculator::showShortcutTexts() {
    if (!settings_) return;
    ShortcutPage* page = settings_->shortcutPage();
    const shortcuts::ShortcutTable& table = session_.shortcuts();
    page->showTexts(table.texts);
    // The hints tell what the texts on show will do once applied.
    shortcuts::ShortcutTable shown = table;
    shortcuts::parseShortcutTexts(shown, 1, shortcuts::kSlotCount);
    page->showClashes(shortcuts::shortcutClashes(shown));
}

void Calculator::openShortcutPage() {
    // The panel's own button has chosen the page and its title.
    closeShortcutDialog();
    playIfOn(KeySound::Window);
    settings_->setTitleText(SettingsWindow::titleFor(SettingsWindow::ShortcutPage));
    settings_->choosePage(SettingsWindow::ShortcutPage);
    keypad_->focusKeyCapture();
}

void Calculator::openShortcutDialog(int slot) {
    const shortcuts::ShortcutSlotInfo& info = shortcuts::slotInfo(slot);
    ShortcutPage* page = settings()->shortcutPage();
    const QString current = page->valueText(slot);
    if (!shortcutDialog_) {
        shortcutDialog_ = std::make_unique<ShortcutDialog>();
        shortcutDialog_->move(settings_->x(), settings_->y() + 160);
        connect(shortcutDialog_.get(), &ShortcutDialog::okClicked, this,
                &Calculator::confirmShortcut);
        connect(shortcutDialog_.get(), &ShortcutDialog::cancelClicked, this,
                [this] { cancelShortcut(false); });
        connect(shortcutDialog_.get(), &ShortcutDialog::closeClicked, this,
                [this] { cancelShortcut(true); });
    }
    shortcutDialog_->openFor(qtText(info.displayName), current);
    page->setCaptureOpen(true);
    editedSlot_ = slot;
}

void Calculator::confirmShortcut() {
    playIfOn(KeySound::Selector);
    const auto text = shortcutDialog_->confirm();
    if (!text) return;
    // The new text shows and is saved at close; it runs only once the page applies it.
    session_.setShortcutText(editedSlot_, text->toStdString());
    showShortcutTexts();
    settings_->shortcutPage()->setCaptureOpen(false);
    shortcutDialog_->hide();
}

void Calculator::cancelShortcut(bool closeButton) {
    playIfOn(closeButton ? KeySound::Window : KeySound::Selector);
    settings_->shortcutPage()->setCaptureOpen(false);
    shortcutDialog_->hide();
    keypad_->focusKeyCapture();
}

void Calculator::closeShortcutDialog() {
    if (!shortcutDialog_ || shortcutDialog_->isHidden()) return;
    settings_->shortcutPage()->setCaptureOpen(false);
    shortcutDialog_->hide();
}

void Calculator::applyShortcuts() {
    playIfOn(KeySound::Window);
    session_.applyShortcutTexts();
    showShortcutTips();
    settings_->setTitleText(SettingsWindow::titleFor(SettingsWindow::OptionsPage));
    settings_->choosePage(SettingsWindow::OptionsPage);
    settings_->shortcutPage()->showListPage(0);
    keypad_->focusKeyCapture();
}

void Calculator::restoreDefaultShortcuts() {
    playIfOn(KeySound::Selector);
    session_.applyDefaultShortcuts();
    showShortcutTexts();
    showShortcutTips();
    settings_->shortcutPage()->showListPage(0);
    keypad_->focusKeyCapture();
}

void Calculator::flipShortcutList() {
    playIfOn(KeySound::Window);
    settings_->shortcutPage()->flip();
    keypad_->focusKeyCapture();
}

}  // namespace cenke

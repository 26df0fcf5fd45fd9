// The shortcut page of the side panel and its capture dialog.
#include <QAbstractButton>

#include "app/shortcut_controller.h"
#include "display/keypad_window.h"
#include "kit/qt_text.h"
#include "session/control_tips.h"
#include "session/user_texts.h"
#include "shell/settings_window.h"
#include "shell/shortcut_dialog.h"
#include "shell/shortcut_page.h"

namespace cenke {

ShortcutController::ShortcutController(Context context) : context_(std::move(context)) {}

ShortcutController::~ShortcutController() = default;

// The callback reads the session's table when it is asked, by slot, so the tips follow the session
// and not the texts typed into the page.
void ShortcutController::showShortcutTips() {
    // Called when the texts have just been applied: they are the combinations that work.
    context_.keypad.showShortcutTips([this](int slot) {
        return QString::fromStdString(shortcutTip(context_.session.shortcuts(), slot));
    });
}

// These connections are not marked unique: a second call for the same panel would double them, and
// one click on the flip button would then flip the list twice.
void ShortcutController::connectPage(SettingsWindow& settings) {
    ShortcutPage* page = settings.shortcutPage();
    connect(page, &ShortcutPage::valueClicked, this, &ShortcutController::openShortcutDialog);
    connect(page, &ShortcutPage::defaultsClicked, this,
            &ShortcutController::restoreDefaultShortcuts);
    connect(page, &ShortcutPage::flipClicked, this, &ShortcutController::flipShortcutList);
    connect(page, &ShortcutPage::applyClicked, this, &ShortcutController::applyShortcuts);
    // One handler serves two signals, the pointer leaving the rows and the pointer entering the
    // panel. It gives the keyboard back to the keypad and holds a bare page pointer, so the page
    // must live as long as the panel.
    const auto leaveRows = [this, page] {
        page->highlightRow(0);
        context_.keypad.focusKeyCapture();
    };
    connect(page, &ShortcutPage::pointerLeftTheRows, this, leaveRows);
    connect(&settings, &SkinnedWindow::pointerEntered, this, leaveRows);
    // The button is looked up by its object name, which must equal this text; when no child
    // carries it, the connection is simply left out.
    if (auto* open = settings.findChild<QAbstractButton*>(qtText(kSetShortcutsText)))
        connect(open, &QAbstractButton::clicked, this, &ShortcutController::openShortcutPage);
    // Leaving the shortcut page for the converter closes the capture dialog first.
    connect(&settings, &SettingsWindow::conversionClicked, this,
            &ShortcutController::closeShortcutDialog);
    showShortcutTexts();
}

void ShortcutController::showShortcutTexts() {
    // Asks for the panel without making it: a refresh before the panel's first use has nothing to
    // draw and must not create it. connectPage() calls here again once it exists.
    SettingsWindow* settings = context_.settingsIfMade();
    if (settings == nullptr) return;
    ShortcutPage* page = settings->shortcutPage();
    const shortcuts::ShortcutTable& table = context_.session.shortcuts();
    page->showTexts(table.texts);
    // The hints tell what the texts on show will do once applied.
    shortcuts::ShortcutTable shown = table;
    // Parsing works on the copy, so the clash hints can cover unapplied texts while the
    // combinations in the session's own table stay as they are until applyShortcuts().
    shortcuts::parseShortcutTexts(shown, 1, shortcuts::kSlotCount);
    page->showClashes(shortcuts::shortcutClashes(shown));
}

void ShortcutController::openShortcutPage() {
    // The panel's own button has chosen the page and its title.
    closeShortcutDialog();
    context_.play(KeySound::Window);
    context_.settings()->setTitleText(SettingsWindow::titleFor(SettingsWindow::ShortcutPage));
    context_.settings()->choosePage(SettingsWindow::ShortcutPage);
    context_.keypad.focusKeyCapture();
}

// Starts from the text the page shows for the slot. The dialog is made at the first click and
// reused, so its signals are connected just once.
void ShortcutController::openShortcutDialog(int slot) {
    const shortcuts::ShortcutSlotInfo& info = shortcuts::slotInfo(slot);
    ShortcutPage* page = context_.settings()->shortcutPage();
    const QString current = page->valueText(slot);
    if (!shortcutDialog_) {
        shortcutDialog_ = std::make_unique<ShortcutDialog>();
        // Placed only when the dialog is made: with the panel at (100, 50) it goes to (100, 210).
        // Later openings do not move it here.
        shortcutDialog_->move(context_.settings()->x(), context_.settings()->y() + 160);
        connect(shortcutDialog_.get(), &ShortcutDialog::okClicked, this,
                &ShortcutController::confirmShortcut);
        connect(shortcutDialog_.get(), &ShortcutDialog::cancelClicked, this,
                [this] { cancelShortcut(false); });
        connect(shortcutDialog_.get(), &ShortcutDialog::closeClicked, this,
                [this] { cancelShortcut(true); });
    }
    shortcutDialog_->openFor(qtText(info.displayName), current);
    page->setCaptureOpen(true);
    // confirmShortcut() writes to this slot. The value stays after the dialog closes and is
    // replaced at the next opening.
    editedSlot_ = slot;
}

void ShortcutController::confirmShortcut() {
    context_.play(KeySound::Selector);
    const auto text = shortcutDialog_->confirm();
    // Without a text the dialog stays open and the slot keeps its old text, so the user can try
    // again or cancel.
    if (!text) return;
    // The new text shows and is saved at close; it runs only once the page applies it.
    context_.session.setShortcutText(editedSlot_, text->toStdString());
    showShortcutTexts();
    context_.settings()->shortcutPage()->setCaptureOpen(false);
    shortcutDialog_->hide();
}

// The flag only picks the sound; either way the session's text is left untouched.
void ShortcutController::cancelShortcut(bool closeButton) {
    context_.play(closeButton ? KeySound::Window : KeySound::Selector);
    context_.settings()->shortcutPage()->setCaptureOpen(false);
    shortcutDialog_->hide();
    context_.keypad.focusKeyCapture();
}

void ShortcutController::closeShortcutDialog() {
    // This test also comes before settings() is asked, since that call would make the side panel
    // just to close a dialog that was never opened.
    if (!shortcutDialog_ || shortcutDialog_->isHidden()) return;
    context_.settings()->shortcutPage()->setCaptureOpen(false);
    shortcutDialog_->hide();
}

void ShortcutController::applyShortcuts() {
    context_.play(KeySound::Window);
    // Applied before the tips are renewed, because the tips read the session's table and would
    // otherwise still name the former combinations.
    context_.session.applyShortcutTexts();
    showShortcutTips();
    context_.settings()->setTitleText(SettingsWindow::titleFor(SettingsWindow::OptionsPage));
    context_.settings()->choosePage(SettingsWindow::OptionsPage);
    context_.settings()->shortcutPage()->showListPage(0);
    context_.keypad.focusKeyCapture();
}

void ShortcutController::restoreDefaultShortcuts() {
    context_.play(KeySound::Selector);
    // The defaults reach the session directly, without the capture dialog, so both the page's
    // texts and the keypad's tips have to be renewed.
    context_.session.applyDefaultShortcuts();
    showShortcutTexts();
    showShortcutTips();
    context_.settings()->shortcutPage()->showListPage(0);
    context_.keypad.focusKeyCapture();
}

void ShortcutController::flipShortcutList() {
    context_.play(KeySound::Window);
    context_.settings()->shortcutPage()->flip();
    context_.keypad.focusKeyCapture();
}

}  // namespace cenke

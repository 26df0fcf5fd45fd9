#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "session/session.h"

namespace cenke {

class KeypadWindow;
class SettingsWindow;
class ShortcutDialog;

// The side panel's shortcut page and its capture dialog: the texts shown, edited, applied or
// put back to the defaults live in the session, which stays the calculator's.
class ShortcutController : public QObject {
    Q_OBJECT
  public:
    // What the shortcut page needs of the calculator around it.
    struct Context {
        Session& session;
        KeypadWindow& keypad;
        std::function<SettingsWindow*()> settings;        // the side panel, made at first use
        std::function<SettingsWindow*()> settingsIfMade;  // null while it has not been made
        std::function<void(KeySound)> play;               // a sound, when the sound is on
    };

    explicit ShortcutController(Context context);
    ~ShortcutController() override;

    // The shortcut page's signals; once, when the side panel is made.
    void connectPage(SettingsWindow& settings);
    void showShortcutTexts();           // the page's texts and clashes (when the panel is made)
    void showShortcutTips();            // the keypad's tips: the combinations that work now
    void openShortcutPage();            // `设置快捷键` of the side panel's options page
    void openShortcutDialog(int slot);  // a click on a value control of the shortcut page
    void confirmShortcut();             // OK of the capture dialog
    void cancelShortcut(bool closeButton);
    void applyShortcuts();           // `保存快捷键设置`
    void restoreDefaultShortcuts();  // `默认快捷键设置`
    void flipShortcutList();         // `翻快捷键`
    void closeShortcutDialog();      // before the side panel hides or changes its page
    ShortcutDialog* shortcutDialog() const { return shortcutDialog_.get(); }
    int editedSlot() const { return editedSlot_; }

  private:
    Context context_;
    std::unique_ptr<ShortcutDialog> shortcutDialog_;
    int editedSlot_ = 0;
};

}  // namespace cenke

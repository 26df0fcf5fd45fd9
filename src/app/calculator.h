#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/single_instance.h"
#include "session/desk_controls.h"
#include "session/messages.h"
#include "session/session.h"

class QKeyEvent;
class QUrl;

namespace cenke {

namespace keyboard {
class SettingsFile;
}

class KeypadWindow;
class DisplayWindow;
class TitleWindow;
class SettingsWindow;
class WindowStack;
class SoundPlayer;
class TapeController;
class ConverterController;
class StartCover;
class InstanceLock;
class ShortcutController;

// The desktop calculator: owns the engine state, the four windows, the stack and the sounds,
// runs the start-up in its fixed order and every key through the key-button handler.
class Calculator : public QObject {
    Q_OBJECT
  public:
    // What the program asks of its surroundings; tests replace them.
    struct Environment {
        std::function<std::vector<ProcessEntry>()> processes;
        QString ownExecutableName;
        long ownPid = 0;
        unsigned ownUid = 0;
        std::function<void(int)> exit;  // ends the program with the exit code
        QString helpDirectory;          // where the help file is written
        QString lockDirectory;          // where the one-copy-per-user lock file lives
        std::function<bool()> notificationAreaAvailable;
        std::function<bool()> windowManagerAvailable;  // one that can minimise and restore
        QString settingsPath;      // the settings file; empty: nothing is loaded or saved
        QString tapeDirectory;     // where the tape file lives; empty: the tape is not kept
        QString startPicturePath;  // the windows' start picture; empty: none is kept
        // Opens a file or address with the desktop's program for it; false when none could.
        std::function<bool(const QUrl&)> openUrl;
    };
    static Environment systemEnvironment();

    explicit Calculator(Environment environment = systemEnvironment());
    ~Calculator() override;

    // Runs the start-up. Returns false when another copy is running (after its notice).
    // What the user cannot see yet waits until the three windows have painted.
    bool start();
    // Whether the part of the start-up that waits for the first paint has run.
    bool startFinished() const { return startFinished_; }

  signals:
    // The three windows are on the screen and the rest of the start-up has run.
    void started();

  public:
    // The key-button handler: a calculator key by its key text ("AC" and "CE" included).
    void pressButton(const QString& keyText);
    void toggleSound();
    void settingsButton();
    void aboutButton();
    void closeSidePanel();
    void openHelp();
    void openWebPage();
    void closeCalculator();  // title strip close: saves the settings, then exitProgram
    void endSession();       // the desktop session ends (log out, SIGTERM, SIGHUP, SIGINT)
    void exitProgram();
    void refreshDisplay();

    // The unit converter; made with the windows.
    ConverterController* converter() const { return converter_.get(); }

    // The keyboard and the settings (calculator_keyboard.cpp, calculator_settings.cpp).
    // A key pressed in one of the calculator's windows, as Windows codes it: runs the keys
    // its shortcut binds, then gives the focus back to the key-capture button.
    // Returns whether any shortcut slot took the key.
    bool dispatchShortcut(int keyCode, int modifiers);
    // The saved settings, or the defaults when none were saved, into the session: the captions
    // and the sound mark, which the windows show once their controls are made. The shortcuts are
    // read and applied by applyLoadedShortcuts, which start-up calls after the first paint.
    void loadSettings();
    void applyLoadedShortcuts();
    bool saveSettings();  // false (after one line on standard error) when the write failed
    // The shortcut page and its capture dialog; made with the windows.
    ShortcutController* shortcuts() const { return shortcuts_.get(); }
    // The paper tape and the clipboard; made with the windows.
    TapeController* tape() const { return tape_.get(); }
    // What a control of kDeskControls does, whether clicked or keyed.
    void runDeskAction(DeskAction action);
    // The calculator key named by the character an unbound key types (typed_keys.h), on any
    // layout and from either keyboard. True when the character named one.
    bool runTypedCharacter(const QKeyEvent* event);

    const Session& session() const { return session_; }
    const CalcState& state() const { return session_.state(); }
    int soundOn() const { return session_.soundOn() ? 1 : 0; }
    QString helpFilePath() const;

    KeypadWindow* keypad() const { return keypad_.get(); }
    DisplayWindow* display() const { return display_.get(); }
    TitleWindow* title() const { return title_.get(); }
    SettingsWindow* settings();
    SettingsWindow* settingsIfMade() const { return settings_.get(); }
    WindowStack* stack() const { return stack_.get(); }
    SoundPlayer* sounds() const { return sounds_.get(); }

  private:
    void playIfOn(KeySound sound);
    void drawLabels(LabelSet changed);
    // What the windows' controls show first besides their frames, for the start picture.
    QByteArray shownLook() const;
    void installKeyDispatch();
    void showSidePanelPage(int page);
    void placeWindows();
    void writeHelpFile();
    // Opens a file or address; when the desktop cannot, shows where it is (also put on the
    // clipboard) so that the user can open it by hand.
    void openExternally(const QUrl& url, const QString& cannotOpen);
    void finishStart();
    bool anotherCopyHoldsTheCalculator();
    void makeTape();

    Environment environment_;
    Session session_;
    bool helpWritten_ = false;
    std::unique_ptr<InstanceLock> instanceLock_;
    std::unique_ptr<MessageSink> messages_;
    std::unique_ptr<SoundPlayer> sounds_;
    std::unique_ptr<KeypadWindow> keypad_;
    std::unique_ptr<DisplayWindow> display_;
    std::unique_ptr<TitleWindow> title_;
    std::unique_ptr<SettingsWindow> settings_;
    std::unique_ptr<WindowStack> stack_;
    std::unique_ptr<QObject> keyDispatch_;  // hands the windows' key presses to the dispatch
    std::unique_ptr<TapeController> tape_;
    std::unique_ptr<ConverterController> converter_;
    std::unique_ptr<ShortcutController> shortcuts_;
    std::unique_ptr<StartCover> startCover_;
    bool shortcutsToLoad_ = false;  // the settings were loaded, but not yet their shortcuts
    std::unique_ptr<keyboard::SettingsFile> startSettings_;  // the file they are read from
    bool startFinished_ = false;
    std::unique_ptr<QObject> afterFirstPaint_;  // last: watches the windows above
};

}  // namespace cenke

#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "session/desk_controls.h"
#include "session/session.h"

class QKeyEvent;
class QMenu;

namespace cenke {

class KeypadWindow;
class DisplayWindow;
class TitleWindow;
class WindowStack;
class TapeWindow;
namespace tape {
class TapeWriter;
struct TapeLine;
}  // namespace tape

// The paper tape beside the stack, kept in the tape file, and the display's number through the
// clipboard. Made once the three windows exist; the session stays the calculator's.
class TapeController : public QObject {
    Q_OBJECT
  public:
    // What the tape needs of the calculator around it.
    struct Context {
        Session& session;
        KeypadWindow& keypad;
        DisplayWindow& display;
        TitleWindow& title;
        WindowStack& stack;
        QString tapeDirectory;  // empty: the tape is not kept
        std::function<void()> playWindowSound;
        std::function<void(LabelSet)> drawLabels;
        std::function<void()> refreshDisplay;             // fits the display to the number it shows
        std::function<void(const QString&)> pressButton;  // a calculator key, as clicked
        std::function<void(DeskAction)> runDeskAction;
    };

    explicit TapeController(Context context);
    ~TapeController() override;

    void toggleTape();         // the keypad's 纸带 key and Ctrl+T
    void openTapeStore();      // loads the tape's newest lines; once, after the windows are drawn
    void clearTape();          // asks first, then empties the window and the file
    void copyNumber();         // the display's number to the clipboard, without group marks
    bool pasteNumber();        // a number from the clipboard, typed key by key; false if refused
    void copyCapitalAmount();  // the display's number as 大写金额 (not in conversion mode)
    QMenu* displayMenu();      // the display's context menu: copy and paste
    // Ctrl+T, Ctrl+Insert and Shift+Insert, for a key that no shortcut slot took. True when the
    // key was one of them.
    bool handleUnboundKey(const QKeyEvent* event);
    // The lines printed by the key just pressed go to the window, after the display shows it.
    void showNewTapeLines();

    TapeWindow* tapeWindow() const { return tapeWindow_.get(); }
    tape::TapeWriter* tapeWriter() const { return tapeWriter_.get(); }

  private:
    void keepTapeLine(const tape::TapeLine& line);
    void reportTapeFailure(const QString& error);

    Context context_;
    std::unique_ptr<tape::TapeWriter> tapeWriter_;
    std::vector<tape::TapeLine> tapeWindowLines_;  // printed by the key being pressed
    std::unique_ptr<TapeWindow> tapeWindow_;
    std::unique_ptr<QObject> tapeEvents_;  // the tape hiding and moving with the stack
    std::unique_ptr<QMenu> displayMenu_;
    bool tapeFailureReported_ = false;
};

}  // namespace cenke
